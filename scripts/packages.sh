# Sourced by the scripts that install Debian packages.
#
#   install_missing_packages PACKAGE...
# Installs those of the packages that are not installed yet, through sudo
# when not root, and waits up to ten minutes for another apt or dpkg that
# holds the lock. Does nothing when every one is there; returns 1 with the
# reason on stderr when they could not be installed.
install_missing_packages() {
  local missing=() package
  for package; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -q)
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}; install them as root (apt-get install ...), or install sudo" >&2
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing: ${missing[*]}" >&2
  "${apt[@]}" update >&2 || { echo "apt-get update failed" >&2; return 1; }
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2 ||
    { echo "apt-get could not install: ${missing[*]}" >&2; return 1; }
}
