#!/bin/sh
# Runs the walk given as the arguments in the size and the language that
# scripts/screenshots chose ($VYK_SCREENSHOT_CHOSEN_SIZE, WIDTHxHEIGHT, and
# $VYK_SCREENSHOT_CHOSEN_LANGUAGE, a two-letter code; English when only a size
# was chosen). Without a choice there is nothing to run: it ends with 77, which
# ctest reports as skipped.
if [ -z "${VYK_SCREENSHOT_CHOSEN_SIZE:-}${VYK_SCREENSHOT_CHOSEN_LANGUAGE:-}" ]; then
  echo "no size or language chosen: scripts/screenshots --size or --language runs this walk"
  exit 77
fi
VYK_SCREENSHOT_SIZE="${VYK_SCREENSHOT_CHOSEN_SIZE:-}"
VYK_SCREENSHOT_LANGUAGE="${VYK_SCREENSHOT_CHOSEN_LANGUAGE:-en}"
export VYK_SCREENSHOT_SIZE VYK_SCREENSHOT_LANGUAGE
exec "$@"
