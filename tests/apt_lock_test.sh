#!/usr/bin/env bash
# scripts/setup.sh's apt-get waits while another package tool holds the lock, on a machine in
# any language: a stand-in apt-get on PATH fails once as apt-get does then (its message in the
# language its environment asks for, from apt's own German catalogue where the machine has it),
# then succeeds; the wait must end in success, having said once that it waited.
#   tests/apt_lock_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "apt lock: $*" >&2
  exit 1
}

lock_message="Could not get lock %s. It is held by process %d (%s)"
[ "$(LANGUAGE=de LC_ALL=C.UTF-8 gettext -d libapt-pkg6.0 "$lock_message")" != "$lock_message" ] || {
  echo "skipped: apt's German messages are not installed"
  exit 77
}

mkdir -p "$work/bin"
cat >"$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
calls=$(cat "$APT_STANDIN_CALLS" 2>/dev/null || echo 0)
echo $((calls + 1)) >"$APT_STANDIN_CALLS"
if [ "$calls" -eq 0 ]; then
  # shellcheck disable=SC2059
  printf "E: $(gettext -d libapt-pkg6.0 "Could not get lock %s. It is held by process %d (%s)")\n" \
    /var/lib/dpkg/lock-frontend 4242 unattended-upgr >&2
  exit 100
fi
echo "apt-get $*"
STANDIN
chmod +x "$work/bin/apt-get"

for language in en de; do
  rm -f "$work/calls"
  status=0
  said=$(LANGUAGE=$language LC_ALL=C.UTF-8 APT_STANDIN_CALLS="$work/calls" PATH="$work/bin:$PATH" \
         bash -c 'source "$1/../scripts/setup.sh"; coursework_apt_get install -y cmake' _ "$here" \
         2>&1) || status=$?
  [ "$status" -eq 0 ] || fail "in $language: apt-get did not wait for the lock (status $status): $said"
  [ "$(cat "$work/calls")" = 2 ] || fail "in $language: apt-get ran $(cat "$work/calls") times"
  [ "$(grep -c 'Waiting for the package lock' <<<"$said")" = 1 ] ||
    fail "in $language: the wait was not said once: $said"
done
echo "apt lock: the wait holds in English and in German"
