#!/bin/sh
# Checks the direction of the #include lines in src/: each folder includes only the folders below
# it in the order, so that no part of the game needs the parts above it. Fails with every line
# that breaks it.
#
#   platform < state < rules < forms < view < ui < clock < app
#
# qt/ brings forms/ to the screen and sees only platform/ and forms/; main.cpp sits above all.
# Nothing outside qt/ and main.cpp includes a Qt header.
set -u
cd "$(dirname "$0")/../src" || exit 2

ORDER="platform state rules forms view ui clock app"

# The folders a folder may include: itself and those below it.
allowed() {
    case "$1" in
        qt) echo "platform forms qt" ;;
        *)
            list=""
            for f in $ORDER; do
                list="$list $f"
                [ "$f" = "$1" ] && { echo "$list"; return; }
            done
            echo "" ;;
    esac
}

report=$(mktemp) || exit 2
trap 'rm -f "$report"' EXIT
status=0
for dir in $ORDER qt; do
    [ -d "$dir" ] || continue
    ok=$(allowed "$dir")
    for file in $(find "$dir" -name '*.cpp' -o -name '*.h' | sort); do
        # Quoted includes name their folder first: #include "view/map_drawing.h".
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | while IFS= read -r line; do
            target=$(echo "$line" | sed 's/^[^"]*"\([^"]*\)".*/\1/')
            folder=${target%%/*}
            [ "$folder" = "$target" ] && continue  # a file beside this one
            case " $ok " in
                *" $folder "*) ;;
                *) echo "src/$file:${line%%:*}: $dir/ includes $target, and $folder/ is not below $dir/" ;;
            esac
        done
        if [ "$dir" != qt ]; then
            grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file" | while IFS= read -r line; do
                echo "src/$file:${line%%:*}: Qt is included outside src/qt/"
            done
        fi
    done
done > "$report"
for dir in *; do
    [ -d "$dir" ] || continue
    case " $ORDER qt " in
        *" $dir "*) ;;
        *) echo "src/$dir/: a folder the order does not place" >> "$report" ;;
    esac
done
if [ -s "$report" ]; then
    cat "$report"
    status=1
fi
[ $status -eq 0 ] && echo "layers: every #include points down ($ORDER; qt beside)"
exit $status
