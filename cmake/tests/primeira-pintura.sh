#!/usr/bin/env bash
# Every program's window stands on the screen before any picture plug-in is loaded but the icon and JPEG readers:
# pictures are read by the reader their format names, since asking Qt to guess loads every plug-in it has, a cost
# each start would pay before its first paint.
# primeira-pintura.sh <build folder>
set -euo pipefail
build=$1
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool > /dev/null; then
  echo "no display: the programs were not started"
  exit 0
fi
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }
for p in Zadorira Ruvuzeze Tessalyne Ravazuziv Dazove Rodir Shuffrel Zudaro General Naval Pinolo Sortilo Reversi \
         Dadid Varaduz; do
  casa=$raiz/$p
  mkdir -p "$casa/dados" "$casa/config"
  XDG_DATA_HOME=$casa/dados XDG_CONFIG_HOME=$casa/config HOME=$casa "$build/bin/$p" > /dev/null 2>&1 & pid=$!
  if ! timeout 30 bash -c "until xdotool search --onlyvisible --pid $pid > /dev/null 2>&1; do sleep 0.01; done"; then
    falha "$p: no window on the screen"
  else
    for plugin in $(grep -o 'imageformats/libq[a-z0-9]*\.so' "/proc/$pid/maps" | sort -u | sed 's#.*/##'); do
      case $plugin in
        libqico.so | libqjpeg.so) ;;
        *) falha "$p: $plugin was loaded before the first paint" ;;
      esac
    done
  fi
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
done
exit $((falhas > 0))
