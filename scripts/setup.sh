# Shared by ./run, ./test and .ci/run, which source it from the project's root.

listed_packages() { grep -vE '^\s*(#|$)' packages.txt; }

install_missing_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -d build ] || {
            echo "There is no apt here. Curbside needs your system's form of these Debian packages:"
            listed_packages | xargs | fold -sw 80
        } >&2
        return 0
    fi

    local package missing=() as_root=()
    for package in $(listed_packages); do
        dpkg-query -Wf '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${2:-all}"
}
