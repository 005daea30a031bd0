# The environment every Wine run of the project shares; sourced by
# tools/wine_prefix.sh and tools/wine_run.sh.
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Wine spells Windows names as Unix ones in the locale's character set. In a
# locale without UTF-8 (POSIX, as cron, `su -` or a bare container give, or one
# the system lacks) a prefix, a program or a folder named beyond ASCII can't be
# reached, so such a caller's Wine runs in C.UTF-8, which Debian always has.
if [ "$(locale charmap 2>&1 | tail -n 1)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
fi
