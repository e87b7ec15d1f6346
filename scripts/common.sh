# Shared by ./play and ./check. Expects the project's folder to be the working directory.

# install_missing PACKAGE...
install_missing() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please see that the packages of scripts/packages.txt are installed." >&2
        return
    fi
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# install_packages play|check: those of scripts/packages.txt that the command needs.
install_packages() {
    local wanted skip='/^---/d'
    [ "$1" != play ] || skip='/^---/,$d'
    mapfile -t wanted < <(sed "$skip; /^#/d" scripts/packages.txt)
    install_missing "${wanted[@]}"
}

# configure FOLDER [CMAKE OPTION...]: quiet unless it fails.
configure() {
    local output
    output=$(cmake -S . -B "$1" -G Ninja "${@:2}" 2>&1) || { echo "$output" >&2; return 1; }
}
