"""What every step of the builder shares: the cache, running a tool, and working in parallel."""

import hashlib
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


class BuildError(Exception):
    """A fault in the sources or the tools, worded for the person who must mend it."""


class Cache:
    """Files named after everything that they were made from. Several builds may share the folder at once."""

    def __init__(self, folder):
        self.folder = folder.resolve()
        self.folder.mkdir(parents=True, exist_ok=True)

    def file(self, suffix, inputs, make):
        """The file for these inputs (texts, bytes or the Paths of files). If there is none, make(path) writes it."""
        path = self.folder / (digest(inputs) + suffix)
        if not path.exists():
            with tempfile.TemporaryDirectory(dir=self.folder) as scratch:
                draft = Path(scratch) / path.name
                make(draft)
                draft.replace(path)
        return path


def digest(inputs):
    result = hashlib.sha256()
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item.encode() if isinstance(item, str) else item
        result.update(len(data).to_bytes(8, "little") + data)
    return result.hexdigest()[:32]


def run(command, subject, stdin=b"", environment=None):
    """The tool's output. A failure is reported as the subject's."""
    try:
        done = subprocess.run(command, input=stdin, capture_output=True, env=os.environ | (environment or {}))
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed; tools/packages.txt lists what is needed") from None
    if done.returncode != 0:
        raise BuildError(f"{subject}: {command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def in_parallel(function, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))
