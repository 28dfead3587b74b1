#!/usr/bin/env bash
# Installs the Debian packages that the given commands or files need, when
# they are missing. Usage: install-packages.sh PACKAGE:PROBE...  where PROBE
# is a command name or an absolute path that the package provides.
set -euo pipefail
missing=()
for pair in "$@"; do
  package=${pair%%:*}
  probe=${pair#*:}
  if [[ $probe == /* ]]; then
    [[ -e $probe ]] || missing+=("$package")
  else
    command -v "$probe" >/dev/null 2>&1 || missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
