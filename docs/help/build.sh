#!/usr/bin/env bash
# Compiles the help pages into resources/help.chm (chmcmd, from fp-utils).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here"/*.html "$here"/*.css "$here"/*.hhc "$here"/help.hhp "$work"/
(cd "$work" && chmcmd --no-html-scan help.hhp >/dev/null)
cp "$work/help.chm" "$here/../../resources/help.chm"
