#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own prefix (WINEPREFIX,
# default build/wineprefix), quietly. Start the prefix first with
# tools/wine_prefix.sh so that Wine's services don't hold the caller's output.
set -euo pipefail
# shellcheck source=wine_env.bash
source "$(dirname "${BASH_SOURCE[0]}")/wine_env.bash"
exec wine "$@"
