#!/usr/bin/env bash
# Installs the Debian packages that the given commands or files need, when
# they are missing, and says which it installs. Usage:
#   install-packages.sh PACKAGE:PROBE...
# where PROBE is a command name or an absolute path that the package
# provides. Runs apt-get through sudo unless it runs as root.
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
((${#missing[@]})) || exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "missing packages: ${missing[*]}" >&2
    echo "install them as root (apt-get install ${missing[*]}), or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "installing the Debian packages: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq "${missing[@]}" >/dev/null
echo "installed: ${missing[*]}"
