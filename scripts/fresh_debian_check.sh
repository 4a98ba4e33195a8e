#!/bin/sh
# Tries the checkout as a newcomer would, on a bare Debian 12: makes a fresh
# root with `debootstrap --variant=minbase bookworm`, adds only make and git,
# copies the checkout in as it stands (without .git and its build
# directories), and runs there
#   printf 'N\nSITE\n43.02\n87.55\n' | make run
#   make test
# as root, which installs everything else itself. Needs root (debootstrap,
# chroot, mounts) and Debian's debootstrap package on this machine; it takes
# a while (some 600 packages are installed in the new root).
#
# Usage: sudo scripts/fresh_debian_check.sh [--security] [--keep] [DIRECTORY]
#   --security  the root's sources take bookworm-updates and bookworm-security
#               as well as plain bookworm (the default is plain bookworm)
#   --keep      leave the root in DIRECTORY afterwards (removed otherwise)
#   DIRECTORY   where the root is made, empty or absent (a new directory
#               under /var/tmp by default)
# MIRROR names another Debian mirror (default http://deb.debian.org/debian),
# JOBS the tests' parallel jobs (default 4). The status is make test's.
set -eu

source=$(cd "$(dirname "$0")/.." && pwd)
security=no
keep=no
root=""
while [ $# -gt 0 ]; do
  case $1 in
    --security) security=yes ;;
    --keep) keep=yes ;;
    -*) echo "usage: scripts/fresh_debian_check.sh [--security] [--keep] [DIRECTORY]" >&2; exit 2 ;;
    *) root=$1 ;;
  esac
  shift
done
mirror=${MIRROR:-http://deb.debian.org/debian}
jobs=${JOBS:-4}

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh_debian_check: needs root (debootstrap, chroot and mounts); run it as root" >&2
  exit 2
fi
if ! command -v debootstrap >/dev/null 2>&1; then
  echo "fresh_debian_check: needs debootstrap; as root: apt-get install debootstrap" >&2
  exit 2
fi
if [ -z "$root" ]; then
  root=$(mktemp -d /var/tmp/arcscope-fresh-XXXXXX)
elif [ -e "$root" ] && [ -n "$(ls -A "$root")" ]; then
  echo "fresh_debian_check: $root is not empty" >&2
  exit 2
fi
mkdir -p "$root"
root=$(cd "$root" && pwd)

mounted=""
finish() {
  status=$?
  for point in $mounted; do umount -l "$point" 2>/dev/null || true; done
  if [ "$keep" = no ]; then
    rm -rf --one-file-system "$root"
  else
    echo "fresh_debian_check: the root stays in $root"
  fi
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

step() { printf '== %s: %s\n' "$(date -u +%H:%M:%S)" "$*"; }

step "debootstrap --variant=minbase bookworm $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -n 30 "$root.debootstrap.log" >&2
  exit 1
}
rm -f "$root.debootstrap.log"

# The sources as a fresh installation writes them (deb822), plain bookworm
# or with its updates and security suites.
rm -f "$root/etc/apt/sources.list"
{
  echo "Types: deb"
  echo "URIs: $mirror"
  if [ "$security" = yes ]; then echo "Suites: bookworm bookworm-updates"; else echo "Suites: bookworm"; fi
  echo "Components: main"
  echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
  if [ "$security" = yes ]; then
    echo
    echo "Types: deb"
    echo "URIs: http://deb.debian.org/debian-security"
    echo "Suites: bookworm-security"
    echo "Components: main"
    echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
  fi
} >"$root/etc/apt/sources.list.d/debian.sources"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

for point in proc sys dev; do
  mkdir -p "$root/$point"
  case $point in
    proc) mount -t proc proc "$root/proc" ;;
    *) mount --rbind "/$point" "$root/$point"; mount --make-rslave "$root/$point" ;;
  esac
  mounted="$root/$point $mounted"
done

inside() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive /bin/sh -c "$1"
}

step "apt-get install make git"
inside "apt-get update -q && apt-get install -y -q make git" >/dev/null

step "copying the checkout to /root/arcscope"
mkdir -p "$root/root/arcscope"
tar -C "$source" --exclude=./.git --exclude='./build*' --exclude=./SAT.DAT -cf - . |
  tar -C "$root/root/arcscope" -xf -

step "make run, the answers piped"
start=$(date +%s)
inside "cd /root/arcscope && printf 'N\\nSITE\\n43.02\\n87.55\\n' | make run" | tail -n 5
step "make run took $(($(date +%s) - start)) s"

step "make test JOBS=$jobs"
start=$(date +%s)
status=0
log=$root.make-test.log
inside "cd /root/arcscope && make test JOBS=$jobs" >"$log" 2>&1 || status=$?
grep -E 'tests passed|tests failed|^ *[0-9]+ - |\(Failed\)|\(Timeout\)' "$log" || tail -n 40 "$log"
step "make test took $(($(date +%s) - start)) s, status $status;" \
  "$(inside "dpkg-query -W | wc -l") packages in the root; the log is $log"
exit "$status"
