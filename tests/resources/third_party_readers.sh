#!/bin/sh
# What two readers made by others find in an executable's resources.
# Usage: third_party_readers.sh wrestool|exiftool EXECUTABLE
set -eu
reader=$1
exe=$2
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT

case $reader in
wrestool)
    # Where the linker placed the data is its own affair; drop the offsets.
    wrestool -l "$exe" | sed 's/ offset=0x[0-9a-f]*//' >"$actual"
    expected='--type=3 --name=30001 --language=0 [type=icon size=744]
--type=14 --name=1 --language=0 [type=group_icon size=20]
--type=16 --name=1 --language=1033 [type=version size=524]'
    ;;
exiftool)
    exiftool -S -FileVersionNumber -ProductVersionNumber -LanguageCode -CharacterSet -CompanyName \
        -ProductName -FileVersion -ProductVersion -InternalName -OriginalFileName -ImageVersion "$exe" >"$actual"
    expected='FileVersionNumber: 1.0.0.0
ProductVersionNumber: 1.0.0.0
LanguageCode: English (U.S.)
CharacterSet: Unicode
CompanyName: dralo spa
ProductName: KORVALE
FileVersion: 1.00
ProductVersion: 1.00
InternalName: KORVALE
OriginalFileName: KORVALE.exe
ImageVersion: 1.0'
    ;;
*)
    echo "unknown reader $reader" >&2
    exit 2
    ;;
esac

if [ "$(cat "$actual")" != "$expected" ]; then
    echo "$reader reports:" >&2
    cat "$actual" >&2
    echo "expected:" >&2
    echo "$expected" >&2
    exit 1
fi
