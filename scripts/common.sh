# Shared by ./play and ./check. Expects the project's folder to be the working directory.

# install_packages play|check: installs those of scripts/packages.txt that are missing.
install_packages() {
    local wanted missing=() sudo=()
    if [ "$1" = play ]; then
        wanted=$(sed '/^---/,$d; /^#/d' scripts/packages.txt)
    else
        wanted=$(sed '/^---/d; /^#/d' scripts/packages.txt)
    fi
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please see that the packages of scripts/packages.txt are installed." >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]: quiet unless it fails.
configure() {
    local output
    output=$(cmake -S . -B "$1" -G Ninja "${@:2}" 2>&1) || { echo "$output" >&2; return 1; }
}
