# Sourced: the private Wine prefix inside the build tree, created once.
# QUORVANE_WINE_WINDOWS (e.g. win10) names the Windows version a new prefix reports: a Windows 10
# prefix answers that the desktop composes windows, as every Windows 10 and 11 desktop does.
QUORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$QUORVANE_ROOT/build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  # Xvfb runs no window manager: let Wine draw the window frames itself, as Windows does.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  if [ -n "${QUORVANE_WINE_WINDOWS:-}" ]; then
    winecfg -v "$QUORVANE_WINE_WINDOWS" >/dev/null 2>&1
  fi
  wineserver -w
fi
