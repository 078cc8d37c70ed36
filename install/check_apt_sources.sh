#!/usr/bin/env bash
# The package check takes its new system's mirror from whatever apt sources
# the machine has: the classic sources.list (as debootstrap and the
# installer leave it), deb822 .sources files (as Debian's images have them),
# both, or none.
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/strict.sh"
source "$root/install/apt_sources.sh"
source "$root/install/check_report.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# expect WHAT EXPECTED: the sources found in $work/apt are EXPECTED.
expect() {
  local got
  if ! got="$(debian12_sources "$work/apt")"; then
    fail "$1: the sources could not be read"
  elif [ "$got" = "$2" ]; then
    pass "$1"
  else
    fail "$1: got '$got', not '$2'"
  fi
  rm -rf "$work/apt"
}
apt_folder() { mkdir -p "$work/apt/sources.list.d"; }

main_and_security="deb http://deb.debian.org/debian bookworm main
deb http://security.debian.org/debian-security bookworm-security main"

apt_folder
cat >"$work/apt/sources.list" <<'LIST'
# As the installer writes it.
deb http://deb.debian.org/debian bookworm main non-free-firmware
deb-src http://deb.debian.org/debian bookworm main
deb http://security.debian.org/debian-security bookworm-security main
LIST
expect "classic sources.list alone, nothing in sources.list.d" "$main_and_security"

apt_folder
cat >"$work/apt/sources.list.d/debian.sources" <<'LIST'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

# A disabled one and another vendor's are not Debian's mirror.
Types: deb
URIs: http://example.org/debian
Suites: bookworm
Enabled: no

Types: deb
URIs: https://vendor.example/apt
Suites: bookworm
Signed-By: /usr/share/keyrings/vendor.gpg
LIST
printf 'Types: deb\nURIs: http://security.debian.org/debian-security\nSuites: bookworm-security\n' \
  >"$work/apt/sources.list.d/security.sources"
expect "deb822 files alone, no sources.list" "$main_and_security"

apt_folder
echo "deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
  >"$work/apt/sources.list"
echo "deb [signed-by=/etc/apt/keyrings/vendor.gpg] https://vendor.example/apt bookworm stable" \
  >"$work/apt/sources.list.d/vendor.list"
printf 'Types: deb\nURIs: http://security.debian.org/debian-security\nSuites: bookworm-security\n' \
  >"$work/apt/sources.list.d/security.sources"
expect "both kinds, options in brackets, another vendor's list left out" "$main_and_security"

apt_folder
echo "deb http://deb.debian.org/debian bullseye main" >"$work/apt/sources.list"
expect "no Debian 12 source at all" ""

finish apt_sources "the package check finds Debian 12's mirror in classic and deb822 apt sources"
