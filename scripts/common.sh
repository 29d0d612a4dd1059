# What the scripts and .ci/run share. To be sourced by bash.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query --show --showformat='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() (
    cd "$root"
    [[ -d build ]] || echo "Setting up build/. The first build takes some minutes, later ones seconds." >&2
    cmake --preset "$1" >/dev/null
)

# build PRESET [TARGET]
build() (
    cd "$root"
    configure "$1"
    cmake --build --preset "$1" --parallel "$jobs" --target "${2:-all}"
)

# run_tests BUILD_FOLDER [CTEST_ARGUMENT...]
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$jobs" --output-on-failure --no-tests=error "${@:2}"
}
