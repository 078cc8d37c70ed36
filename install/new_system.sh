# Sourced by the checks that work on a new Debian 12 system, a minimal root
# made by debootstrap in a folder of the checkout, its apt sources the
# machine's Debian 12 mirror in a classic /etc/apt/sources.list, as
# debootstrap and the installer leave it. The caller defines skip (which
# exits 77 with its reason) and sets root (the checkout) first.
#
#   check_new_system_can_be_made FOLDER MEGABYTES
# Skips with the reason unless this machine can make one in FOLDER: root, a
# Debian 12 mirror in its apt sources, debootstrap (installed when missing),
# and MEGABYTES free on FOLDER's disk for all the check writes there.
#
#   make_new_system FOLDER LOG
# Makes the system in FOLDER anew (whatever an earlier run left there is
# unmounted and removed), mounts what programs inside need (/proc, /sys, a
# devpts of its own and a tmpfs at /dev/shm; /dev keeps the nodes debootstrap
# made, so nothing mounted inside reaches this machine's /dev), updates apt's
# lists, and sets new_system. What
# debootstrap said is in LOG. remove_new_system (the caller's exit trap)
# takes the mounts away again and removes the system, so the checks after
# it have its disk space.
#
#   inside COMMAND...
# Runs a command in the new system as its root, in a clean environment as a
# root shell has it.

# shellcheck source=apt_sources.sh
source "$root/install/apt_sources.sh"
# shellcheck source=../scripts/packages.sh
source "$root/scripts/packages.sh"

check_new_system_can_be_made() {
  local folder="$1" needed_mb="$2" free_mb
  [ "$(id -u)" -eq 0 ] || skip "making a new system needs root (debootstrap, chroot and mounts)"
  new_system_sources="$(debian12_sources)"
  new_system_mirror="$(awk '$3 == "bookworm" { print $2; exit }' <<<"$new_system_sources")"
  [ -n "$new_system_mirror" ] || skip "no Debian 12 (bookworm) mirror in this machine's apt sources"
  install_missing_packages debootstrap || skip "debootstrap is missing and could not be installed"
  mkdir -p "$folder"
  free_mb="$(free_megabytes "$folder")"
  [ "$free_mb" -ge "$needed_mb" ] ||
    skip "$folder's disk has $free_mb MB free, and the check needs $needed_mb MB there"
}

free_megabytes() { df --output=avail -m "$1" | tail -n 1 | tr -d ' '; }

new_system=""
new_system_mounts=(proc sys dev/pts dev/shm)

unmount_new_system() {
  [ -n "$new_system" ] || return 0
  local i
  for ((i = ${#new_system_mounts[@]} - 1; i >= 0; i--)); do
    if mountpoint -q "$new_system/${new_system_mounts[i]}"; then
      umount -l "$new_system/${new_system_mounts[i]}"
    fi
  done
}

remove_new_system() {
  unmount_new_system
  [ -z "$new_system" ] || rm -rf --one-file-system "$new_system"
}

make_new_system() {
  new_system="$1"
  local log="$2"
  remove_new_system
  echo "== a new Debian 12 system from $new_system_mirror"
  if ! debootstrap --variant=minbase bookworm "$new_system" "$new_system_mirror" >"$log" 2>&1; then
    tail -n 20 "$log"
    # What the programs debootstrap ran said is in the new system's own log.
    tail -n 20 "$new_system/debootstrap/debootstrap.log" 2>/dev/null || true
    echo "FAIL: debootstrap ($(free_megabytes "$new_system") MB left free on its disk)"
    exit 1
  fi
  echo "$new_system_sources" >"$new_system/etc/apt/sources.list"
  mount -t proc proc "$new_system/proc"
  mount -t sysfs sysfs "$new_system/sys"
  mkdir -p "$new_system/dev/pts" "$new_system/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$new_system/dev/pts"
  mount -t tmpfs -o mode=1777 tmpfs "$new_system/dev/shm"
  inside apt-get -q update >/dev/null
}

inside() { chroot "$new_system" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 "$@"; }
