#!/usr/bin/env bash
# Runs scripts/setup with apt-get, apt and sudo replaced by stubs that only record their
# calls: on a machine where everything is installed, setup must call none of them.
#   check-setup.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-setup: $*" >&2; exit 1; }

mkdir "$work/bin"
for tool in apt-get apt sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
: >"$work/calls"

PATH="$work/bin:$PATH" "$source_dir/scripts/setup" || fail "setup failed"
[ -s "$work/calls" ] && { cat "$work/calls" >&2; fail "setup called package tools although everything is installed"; }

# The stubs do catch a call: with dpkg-query reporting one package missing, setup asks apt-get.
printf '#!/bin/sh\ncase "$*" in *" ccache") echo "unknown ok not-installed";; *) echo "install ok installed";; esac\n' \
  >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query"
PATH="$work/bin:$PATH" "$source_dir/scripts/setup" >/dev/null || fail "setup failed with a package missing"
grep -q '^apt-get install .*ccache' "$work/calls" || fail "setup did not install the missing package"
echo "check-setup: setup leaves an installed machine alone"
