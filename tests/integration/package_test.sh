#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh SOURCE_DIR BUILD_DIR
# Makes the Debian source and binary packages through tools/package (in BUILD_DIR/package/),
# checks what each package holds, unpacks both into one temporary root and runs the unpacked
# launcher under a virtual X server as a new user (fresh HOME, no APPDATA): the user data folder
# comes from the template, the main window appears, "Kategoria C" opens question 1, a second
# start keeps the user's changed files, a second user gets a folder of their own, and nothing
# below the unpacked root changes. The package's own autopkgtest (debian/tests/start) runs
# against the unpacked root too. Then the menu entry and the metainfo go through
# desktop-file-validate and appstreamcli, and lintian (tools/package runs it on the source
# package and every binary package) must report no error, warning, information or pedantic tag
# that is not overridden with its reason in debian/.
# Exits 77 (skipped) when a packaging or X tool is missing.
set -euo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")

for tool in dpkg-buildpackage dh dpkg-deb Xvfb xvfb-run xdotool desktop-file-validate \
    appstreamcli lintian rsvg-convert readelf; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/install-deps installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out="$build/package"
start_time=$(date +%s)
# At the lowest priority, so that whatever else runs on the machine keeps its pace.
nice -n 19 "$source_dir/tools/package" --no-install "$out" >"$work/package.log" 2>&1 ||
    { tail -60 "$work/package.log"; fail "tools/package"; }
echo "tools/package: $(($(date +%s) - start_time)) s"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb="$out/kelvana_${version}_$arch.deb"
data="$out/kelvana-data_${version}_all.deb"
dbgsym="$out/kelvana-dbgsym_${version}_$arch.deb"
for f in "$deb" "$data" "$dbgsym" "$out/kelvana_$version.dsc" "$out/kelvana_${version}_$arch.changes"; do
    [[ -f $f ]] || fail "no $(basename "$f")"
done
echo "packages: $(cd "$out" && ls ./*.deb ./*.dsc | tr '\n' ' ')"
dpkg-deb -f "$deb" Depends
dpkg-deb -f "$deb" Depends | grep -q "kelvana-data (= $version)" || fail "kelvana does not depend on its data"
[[ $(dpkg-deb -f "$data" Architecture) == all ]] || fail "kelvana-data is not Architecture: all"

# What goes where: the architecture-independent program folder in kelvana-data only.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's,^\./,/,' >"$work/kelvana.list"
dpkg-deb -c "$data" | awk '{ print $6 }' | sed 's,^\./,/,' >"$work/kelvana-data.list"
for f in /usr/bin/kelvana /usr/bin/kelvana-import /usr/libexec/kelvana/kelvana \
    /usr/libexec/kelvana/kelvana-film /usr/libexec/kelvana/kelvana-userdata \
    /usr/share/applications/example.kelvana.kelvana.desktop \
    /usr/share/metainfo/example.kelvana.kelvana.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/kelvana.svg /usr/share/icons/hicolor/48x48/apps/kelvana.png \
    /usr/share/man/man1/kelvana.1.gz /usr/share/man/man1/kelvana-import.1.gz \
    /usr/share/man/pl/man1/kelvana.1.gz /usr/share/man/pl/man1/kelvana-import.1.gz \
    /usr/share/doc/kelvana/copyright; do
    grep -qx "$f" "$work/kelvana.list" || fail "kelvana lacks $f"
done
! grep -q '^/usr/share/kelvana/' "$work/kelvana.list" || fail "kelvana holds the program folder"
grep -qx /usr/share/kelvana/userdata/testy.rav "$work/kelvana-data.list" || fail "kelvana-data lacks the template"
grep -qx /usr/share/doc/kelvana-data/copyright "$work/kelvana-data.list" || fail "kelvana-data lacks its copyright"
! grep -v -e '^/usr/share/kelvana/' -e '^/usr/share/doc/kelvana-data/' \
    -e '^/usr/share/lintian/overrides/kelvana-data$' -e '/$' \
    "$work/kelvana-data.list" || fail "kelvana-data holds more than the program folder"

root="$work/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$data" "$root"
launcher="$root/usr/bin/kelvana"
[[ -x $launcher ]] || fail "no launcher in the package"

# The programs: stripped of their .comment sections, each one's symbols in the -dbgsym package,
# every compile line of the build with the hardening flags.
dpkg-deb -x "$dbgsym" "$work/dbgsym"
for program in usr/bin/kelvana-import usr/libexec/kelvana/kelvana usr/libexec/kelvana/kelvana-film; do
    ! readelf -S "$root/$program" | grep -q '\.comment' || fail "$program keeps its .comment section"
    id=$(readelf -n "$root/$program" | awk '/Build ID:/ { print $3 }')
    [[ -f $work/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug ]] ||
        fail "no debugging symbols of $program in the -dbgsym package"
done
# Object compiles only (AUTOMOC's preprocessor runs read the compiler's macros).
pattern=' -o [^ ]*\.o -c /'
compiles=$(grep -c -- "$pattern" "$out/build.log" || true)
((compiles > 0)) || fail "no compile lines in the build log"
# The flags are Debian's own (dpkg-buildflags with every hardening feature it knows), less the
# build folder's prefix map.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
[[ $flags == *-D_FORTIFY_SOURCE=* ]] || fail "dpkg-buildflags gives no fortify flag"
for flag in $flags; do
    [[ $flag == -ffile-prefix-map=* ]] && continue
    n=$(grep -- "$pattern" "$out/build.log" | grep -c -- " $flag " || true)
    ((n == compiles)) || fail "$flag on $n of $compiles compile lines"
done
for program in kelvana kelvana-film kelvana-import; do
    link=$(grep -- " -o $program " "$out/build.log" | head -1)
    [[ -n $link ]] || fail "no link line of $program in the build log"
    for flag in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS); do
        [[ $link == *" $flag "* ]] || fail "$program linked without $flag"
    done
done
for program in usr/bin/kelvana-import usr/libexec/kelvana/kelvana usr/libexec/kelvana/kelvana-film; do
    readelf -h "$root/$program" | grep -q 'Type:.*DYN' || fail "$program is not position-independent"
done
echo "programs stripped, symbols in $(basename "$dbgsym"), hardened on $compiles compile lines"

# The installed command names no folder of the machine it was built on (only /usr paths).
if strings "$root/usr/bin/kelvana-import" | grep -E '^/' | grep -v '^/usr/' | grep -q '/data$'; then
    fail "kelvana-import names the build's source folder"
fi

# kelvana-import is on PATH and answers in Polish.
status=0
"$root/usr/bin/kelvana-import" >"$work/import.out" 2>&1 || status=$?
((status == 2)) && grep -q 'Użycie: kelvana-import' "$work/import.out" ||
    { cat "$work/import.out"; fail "kelvana-import without arguments"; }

manifest() { (cd "$root" && find . -printf '%p %s %m %T@\n' | sort); }
manifest >"$work/before"

# One X server for every start, on a display number it picks free itself; each start is a new
# process with its own HOME.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"

# start HOME: runs the launcher as a user with that home; sets $trainer.
start() {
    env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$1" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
        KELVANA_UPDATE_SITE=http://127.0.0.1:9 "$launcher" >"$work/trainer.log" 2>&1 &
    trainer=$!
    pids+=("$trainer")
}
stop() {
    kill "$trainer" 2>/dev/null || true
    wait "$trainer" 2>/dev/null || true
}
# geometry ID: prints "x y width height" of a window.
geometry() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '
        $1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
        END { print x + 0, y + 0, w + 0, h + 0 }'
}
# Waits up to 30 s for the trainer's main window: its visible window with the caption the
# trainer gives it at start, as large as the screen.
main_window() {
    local id x y w h
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --pid "$trainer" --name '^Kelvana 2013 - Zanbor' 2>/dev/null); do
            read -r x y w h < <(geometry "$id")
            if ((w == 1366 && h == 768)); then
                echo "$id"
                return 0
            fi
        done
        kill -0 "$trainer" 2>/dev/null || { cat "$work/trainer.log" >&2; fail "the trainer ended"; }
        sleep 0.1
    done
    cat "$work/trainer.log" >&2
    fail "no main window"
}
# Clicks the category button C of the main window until the caption names the category: the
# first clicks may fall on the splash window, which shows for a second at start. The button
# lies on the category page at (464, 251), 157 x 150; the page sits at (151, 1) in the content
# panel of 1089 x 650, centred in the window (ties to even) and raised by 35 pixels.
choose_c() {
    local id=$1 x y w h left top
    read -r x y w h < <(geometry "$id")
    left=$(awk -v w="$w" 'BEGIN { v = w / 2 - 1089 / 2; r = int(v + 0.5); if (r - v == 0.5 && r % 2) r--; print r }')
    top=$(awk -v h="$h" 'BEGIN { v = h / 2 - 650 / 2; r = int(v + 0.5); if (r - v == 0.5 && r % 2) r--; print r - 35 }')
    local cx=$((x + left + 151 + 464 + 78)) cy=$((y + top + 1 + 251 + 75))
    for _ in $(seq 60); do
        xdotool mousemove --sync "$cx" "$cy" click 1
        sleep 0.5
        if xdotool getwindowname "$id" | grep -qx 'Kelvana 2013 - Zanbor - Kategoria C'; then
            return 0
        fi
    done
    fail "the caption never named Kategoria C"
}
# Waits up to 10 s for a statistics value.
wait_value() {
    local file=$1 line=$2
    for _ in $(seq 100); do
        [[ -f $file ]] && grep -qx "$line" <(tr -d '\r' <"$file") && return 0
        sleep 0.1
    done
    fail "$file never held $line"
}

# First start of a new user.
home1="$work/home1"
mkdir "$home1"
userdata="$home1/.local/share/Zanbor"
start "$home1"
id=$(main_window)
echo "main window: $(xdotool getwindowname "$id")"
[[ -d $userdata ]] || fail "no user data folder at $userdata"
for f in "$root"/usr/share/kelvana/userdata/*; do
    cmp -s "$f" "$userdata/$(basename "$f")" || fail "$(basename "$f") is not the template's"
done
choose_c "$id"
# Presenting a question stores it as the category's last question.
wait_value "$userdata/statsc.ini" "pytanie=1"
echo "Kategoria C: question 1 shown"
stop

# Second start: the learner's changed files stay as they are, a removed one is not brought back.
printf '[last]\r\npytanie=7\r\n[moje]\r\nznacznik=1\r\n' >"$userdata/statsc.ini"
printf '12\r\n345\r\n' >"$userdata/repeat-c.txt"
rm "$userdata/repeat-t.txt"
start "$home1"
id=$(main_window)
choose_c "$id"
wait_value "$userdata/statsc.ini" "pytanie=7"
grep -q 'znacznik=1' "$userdata/statsc.ini" || fail "the statistics file was overwritten"
stop
[[ $(cat "$userdata/repeat-c.txt") == $(printf '12\r\n345\r') ]] || fail "repeat-c.txt was overwritten"
[[ ! -e $userdata/repeat-t.txt ]] || fail "a second start copied the template again"
echo "second start kept the user's files"

# A second user on the same machine gets a folder of their own.
home2="$work/home2"
mkdir "$home2"
start "$home2"
main_window >/dev/null
stop
[[ -f $home2/.local/share/Zanbor/testy.rav ]] || fail "the second user got no user data folder"
grep -q 'znacznik=1' "$userdata/statsc.ini" || fail "the second user changed the first one's files"
echo "second user: own user data folder"

manifest >"$work/after"
diff "$work/before" "$work/after" || fail "files below the unpacked root changed"
echo "nothing written below the unpacked root"

# The package's own autopkgtest, run on the unpacked root.
mkdir "$work/autopkgtest"
AUTOPKGTEST_TMP="$work/autopkgtest" PATH="$root/usr/bin:$PATH" \
    sh "$source_dir/debian/tests/start" || fail "debian/tests/start"

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml
# lintian on the source package and every binary package: nothing but what debian/ overrides
# with its reason (experimental tags aside).
grep -E '^[EWIP]: ' "$out/lintian.log" && fail "lintian reports the tags above"
# Each package was checked: its overrides are listed (O:).
for package in 'kelvana source' kelvana kelvana-data; do
    grep -q "^O: $package: " "$out/lintian.log" || fail "lintian did not check $package"
done
echo "lintian: no tags but $(grep -c '^O: ' "$out/lintian.log") overridden ones"
echo "PASS"
