#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and checks
# what a packager and a desktop expect of it.
#   check-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb | head -n 1)
[ -f "$deb" ] || fail "no .deb produced"

# Metadata: dependencies come from the shared libraries the program links.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6printsupport6 libfontconfig1 libnuspell5 libc6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for dictionary in hunspell-en-us hunspell-fr hunspell-de-de hunspell-ru hunspell-es; do
  grep -q "$dictionary" <<<"$recommends" || fail "Recommends lacks $dictionary"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
id=org.abstractix.Abstractix
for f in usr/bin/abstractix usr/bin/abstractix-lib \
         usr/share/abstractix/list.lst usr/share/abstractix/readme.rtf \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
         usr/share/icons/hicolor/256x256/apps/$id.png; do
  [ -e "$root/$f" ] || fail "missing $f"
done
for lang in chinese english french german japanese russian spanish; do
  for set in article thesis structured review engineering humanities; do
    [ -s "$root/usr/share/abstractix/$set/$lang.lib" ] || fail "missing $set/$lang.lib"
  done
done
file "$root/usr/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' || fail "48x48 icon has the wrong size"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -qx 'Path=/usr/share/abstractix' "$desktop" || fail "desktop entry does not start in the start directory"
grep -qx 'Exec=abstractix' "$desktop" || fail "desktop entry does not start the program"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo does not validate"

# The installed program starts in its start directory and finds the template sets there.
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/abstractix" --help >/dev/null || fail "abstractix --help fails"
(cd "$root/usr/share/abstractix" && QT_QPA_PLATFORM=offscreen timeout 60 "$root/usr/bin/abstractix" --benchmark-startup) \
  || fail "the installed program does not start"
# Started from any other folder, the installed program finds its template sets beside its
# bin; a folder that holds a list.lst of its own still wins. A batch run shows it.
# Answers of a new abstract: 16 blocks of a pattern, 32 blanks, 10 lists and 2 insertions.
write_answers() {
  for _ in {1..16}; do
    printf '0\r\n'; printf '\r\n%.0s' {1..32}; printf '0\r\n%.0s' {1..10}; printf '\r\n\r\n'
  done >"$1"
}
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod 755 "$work"
fi
for place in elsewhere own; do
  mkdir -m 777 "$work/$place"
  write_answers "$work/$place/answers.ini"
done
# A set of the folder's own, named as no installed set is.
cp -r "$root/usr/share/abstractix/article" "$work/own/mine"
printf 'mine\r\nMine\r\n' >"$work/own/list.lst"
chmod -R a+rX "$work/own"
batch() { # folder set
  (cd "$work/$1" && HOME="$work/$1" QT_QPA_PLATFORM=offscreen timeout 60 "${as_user[@]}" "$root/usr/bin/abstractix" \
    --batch answers.ini --set "$2" --primary english --output abstract.txt)
}
batch elsewhere article || fail "started elsewhere, the installed program does not find its template sets"
[ -s "$work/elsewhere/abstract.txt" ] || fail "started elsewhere, the installed program writes no abstract"
batch own mine || fail "a folder with its own list.lst does not win over the installed one"
batch own article 2>/dev/null && fail "the installed sets were used although the folder holds its own list.lst"
echo "check-package: $(basename "$deb") is fine"
