# Shared by ./play and ./check, which source it from the project's root.

# install_packages [check]: installs those of tools/packages.txt that are missing.
install_packages() {
    local last='/^\[check\]/,$d' wanted missing as_root=()
    [[ ${1-} == check ]] && last='/^\[check\]/d'
    wanted=$(sed -e 's/#.*//' -e "$last" tools/packages.txt | xargs -n 1 | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed; tools/packages.txt lists what the build needs." >&2
        return
    fi
    mapfile -t missing < <(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Installing from Debian: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET: configures on first use, then builds what changed.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$1" >&2
}
