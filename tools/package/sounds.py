"""Turns the scores (.abc) and effect recipes (.sox) of assets/sounds into MP3 files of even loudness."""

import math
import re
from array import array
from pathlib import Path

from cache import BuildError, in_parallel, run

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
CHANNELS = 2
RAW = ["-t", "f32", "-r", str(RATE), "-c", str(CHANNELS)]
DEFAULT_LEVEL_DB = -21
PEAK_CEILING_DB = -2  # Encoding overshoots a little.
CUT_SILENT_END = "reverse silence 1 0.005 -66d fade 0.01 reverse".split()


def build(source, cache):
    sources = [path for path in sorted((source / "sounds").glob("*")) if path.suffix in PERFORMERS]
    files = in_parallel(lambda path: cache.file(".mp3", [Path(__file__), path], lambda out: encode(path, out)), sources)
    return {f"sounds/{path.stem}.mp3": file for path, file in zip(sources, files)}


def encode(source, output):
    """The output's folder is the cache's scratch space, which also takes the files in between."""
    text = source.read_text()
    samples = array("f", PERFORMERS[source.suffix](source, output.parent))
    beats = setting(text, "loop")
    if beats:
        samples = looped(samples, beats * 60 / tempo(text, source))
    gain = gain_db(samples, setting(text, "level") or DEFAULT_LEVEL_DB, source)
    wave = output.with_suffix(".wav")
    effects = ["gain", f"{gain:.2f}", *([] if beats else CUT_SILENT_END)]
    run(["sox", "-R", *RAW, "-", "-b", "16", wave, *effects], source, samples.tobytes())
    run(["lame", "--quiet", "-V", "4", "--resample", str(RATE / 1000), wave, output], source)


def play_score(source, scratch):
    if not SOUND_FONT.exists():
        raise BuildError(f"{SOUND_FONT} is missing; install fluid-soundfont-gm")
    midi, raw = scratch / "score.mid", scratch / "score.raw"
    report = run(["abc2midi", source, "-o", midi], source).decode()
    if complaints := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
        raise BuildError(f"{source}: {'; '.join(complaints)}")
    synthesiser = ["fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-r", str(RATE)]
    run([*synthesiser, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi], source)
    return raw.read_bytes()


def play_recipe(source, _scratch):
    """Each line is a chain of sox effects that makes one layer."""
    mix = array("f")
    for line in source.read_text().splitlines():
        if effects := line.partition("#")[0].split():
            # The layers are quiet, so that their sum cannot clip before the level is set.
            layer = run(["sox", "-R", "-r", str(RATE), "-n", *RAW, "-", *effects, "gain", "-18"], source)
            mix = mixed(mix, array("f", layer))
    return mix.tobytes()


PERFORMERS = {".abc": play_score, ".sox": play_recipe}


def setting(text, name):
    """The number in a comment such as "% loop: 64 beats", or None."""
    found = re.search(rf"^[%#] {name}: (-?[\d.]+)", text, re.MULTILINE)
    return found and float(found[1])


def tempo(text, source):
    found = re.search(r"^Q:.*=(\d+)", text, re.MULTILINE)
    if not found:
        raise BuildError(f"{source}: a loop needs a tempo, such as Q:1/4=120")
    return int(found[1])


def looped(samples, seconds):
    """Lets what rings on after the end sound over the beginning, so that the seam cannot be heard."""
    end = round(seconds * RATE) * CHANNELS
    return mixed(samples[:end], samples[end:])


def mixed(first, second):
    shorter, longer = sorted((first, second), key=len)
    return array("f", map(sum, zip(shorter, longer))) + longer[len(shorter) :]


def gain_db(samples, level_db, source):
    """What brings the audible part's RMS to the level, or as near as the ceiling allows."""
    peak = max(map(abs, samples), default=0)
    if peak == 0:
        raise BuildError(f"{source} is silent")
    audible = [sample for sample in samples[:: CHANNELS + 1] if abs(sample) > peak / 200]
    rms = math.hypot(*audible) / math.sqrt(len(audible))
    return min(level_db - 20 * math.log10(rms), PEAK_CEILING_DB - 20 * math.log10(peak))
