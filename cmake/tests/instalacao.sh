#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the menu entries, icons and file types; then, on a display,
# that installed programs keep the player's files in the player's data folder and leave the prefix as it was.
# instalacao.sh <build folder>
set -euo pipefail
build=$1
raiz=$(mktemp -d)
pids=()
limpar() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$raiz"; }
trap limpar EXIT
prefixo=$raiz/prefixo
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }
# A PNG's width and height, from its header.
lados() { [ -f "$1" ] && od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

cmake --install "$build" --prefix "$prefixo" > "$raiz/install.log" || { cat "$raiz/install.log"; exit 1; }

tema=$prefixo/share/icons/hicolor
entradas=("$prefixo"/share/applications/*.desktop)
[ "${#entradas[@]}" -eq 15 ] || falha "${#entradas[@]} menu entries instead of fifteen"
for entrada in "${entradas[@]}"; do
  nome=$(basename "$entrada")
  desktop-file-validate "$entrada" || falha "$nome does not validate"
  grep -q '^NoDisplay' "$entrada" && falha "$nome is hidden from the menu"
  for chave in Name GenericName Comment Categories Icon Exec; do
    grep -q "^$chave=." "$entrada" || falha "$nome has no $chave"
  done
  grep -q '^Categories=Game;' "$entrada" || falha "$nome is not in the games menu"
  programa=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entrada")
  [ -x "$prefixo/bin/$programa" ] || falha "$nome runs $programa, which is not installed"
  icone=$(sed -n 's/^Icon=//p' "$entrada")
  for lado in 16 32 48; do
    [ "$(lados "$tema/${lado}x${lado}/apps/$icone.png")" = "${lado}x${lado}" ] ||
      falha "$nome: no $icone at $lado pixels"
  done
  tipos=$(sed -n 's/^MimeType=//p' "$entrada")
  if [ -n "$tipos" ]; then grep -q '^Exec=.* %f$' "$entrada" || falha "$nome opens files but its Exec has no %f"; fi
  IFS=';' read -ra lista <<< "$tipos"
  for tipo in "${lista[@]}"; do
    pacote=$(grep -l "<mime-type type=\"$tipo\">" "$prefixo"/share/mime/packages/*.xml || true)
    [ -n "$pacote" ] || { falha "$nome: $tipo is in no installed package"; continue; }
    nomeIcone=$(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$pacote")
    [ -n "$nomeIcone" ] || falha "$tipo names no icon"
    for lado in 16 32 48; do
      [ "$(lados "$tema/${lado}x${lado}/mimetypes/$nomeIcone.png")" = "${lado}x${lado}" ] || falha "$tipo: no $nomeIcone at $lado pixels"
    done
  done
done
[ -f "$prefixo/lib/orlimquarvenich/libzzsom.so" ] || falha "the sound module is not installed"

if [ -z "${DISPLAY:-}" ] || ! command -v openbox > /dev/null || ! command -v wmctrl > /dev/null; then
  echo "no display or window manager: the installed programs were not started"
  exit $((falhas > 0))
fi

openbox > "$raiz/openbox.log" 2>&1 & pids+=($!)
# A window mapped before the window manager holds the screen may never be listed as its client.
timeout 30 bash -c 'until wmctrl -m > /dev/null 2>&1; do sleep 0.1; done' || { falha "openbox did not start"; exit 1; }
# A new player: fresh data and settings folders. The window manager closes windows as a player would.
export XDG_DATA_HOME=$raiz/dados XDG_CONFIG_HOME=$raiz/config QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
listar() { find "$prefixo" -printf '%p %s %T@\n' | sort; }
antes=$(listar)
fechar() {  # <program>: starts it, waits for the window manager to hold its window, closes it, waits for its end
  "$prefixo/bin/$1" > "$raiz/$1.log" 2>&1 & local pid=$!
  local janela
  janela=$(timeout 60 bash -c 'until wmctrl -l -p | awk -v p="$0" '\''$3 == p { print $1; f = 1 } END { exit !f }'\''; do
                                 kill -0 "$0" || exit 1; sleep 0.1; done' "$pid" | head -1) ||
    { falha "$1 showed no window"; wmctrl -l -p; cat "$raiz/$1.log"; kill "$pid" 2>/dev/null || true; return 0; }
  wmctrl -i -c "$janela"
  timeout 60 tail --pid="$pid" -f /dev/null || { falha "$1 did not close"; kill "$pid" 2>/dev/null || true; }
}
fechar Dadid
fechar Pinolo
jogador="$XDG_DATA_HOME/Zambrix Zoz"
[ -s "$jogador/Dadid/Dadid.IA" ] || falha "Dadid.IA is not in the player's data folder"
[ -s "$jogador/Pinolo/Pinolo.Dat" ] || falha "Pinolo.Dat is not in the player's data folder"
[ "$(listar)" = "$antes" ] || { falha "the prefix changed"; diff <(echo "$antes") <(listar) || true; }
[ -z "$(ls "$XDG_DATA_HOME/applications" 2>/dev/null)" ] || falha "an installed program registered its types per user"
exit $((falhas > 0))
