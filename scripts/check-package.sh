#!/usr/bin/env bash
# Builds the Debian package of the release build and checks it without installing it: lintian,
# the control fields, the file list, the desktop entry, the metainfo, the manual pages, the
# changelog, the command-line tool, and the folders the unpacked program makes at its first start.
set -euo pipefail
cd "$(dirname "$0")/../build/release"

fail() {
  echo "check-package: $*" >&2
  exit 1
}

work=$(mktemp -d)
gui=
cleanup() {
  [[ -n $gui ]] && kill "$gui" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)
deb=lumicor_${version}_amd64.deb
rm -f lumicor_*.deb
cpack -G DEB >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
[[ -f $deb ]] || fail "cpack did not make $deb"

# The package as the distribution's checker sees it: no error, no warning, and the hardening of
# the distribution's flags. (Its fortify note stays: the one call glibc could fortify, read(2),
# reads into a buffer whose size is known only at run time.)
findings=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -E '^[EW]: |hardening-no-(relro|bindnow|pie)' || true)
[[ -z $findings ]] || fail "lintian: $findings"
grep -q -- '-D_FORTIFY_SOURCE=' compile_commands.json || fail "the build does not use the distribution's hardening flags"

[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version is not $version"
for field in Maintainer Description Section; do
  [[ -n $(dpkg-deb -f "$deb" "$field") ]] || fail "control field $field is empty"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "shared-library dependencies were not computed"
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "the package does not depend on Qt's translations"

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
id=com.ombrix.lumicor
for file in bin/lumicor bin/lumicor-cli; do
  [[ -x $usr/$file ]] || fail "/usr/$file is missing or not executable"
done
for file in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/256x256/apps/$id.png share/man/man1/lumicor-cli.1.gz share/man/man1/lumicor.1.gz \
  share/doc/lumicor/copyright share/doc/lumicor/changelog.gz \
  share/lumicor/LANGUAGE/English.lng share/lumicor/LANGUAGE/Italiano.lng share/lumicor/LANGUAGE/DefaultFlag.bmp; do
  [[ -f $usr/$file ]] || fail "/usr/$file is missing"
done

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >/dev/null || fail "the metainfo is not valid"
for page in lumicor lumicor-cli; do
  manual_warnings=$(zcat "$usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
  [[ -z $manual_warnings ]] || fail "the manual page of $page has faults: $manual_warnings"
  zcat "$usr/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1" || fail "the manual page of $page has no title"
done
[[ $(zcat "$usr/share/doc/lumicor/changelog.gz" | head -1) == "lumicor ($version) "* ]] ||
  fail "the changelog has no entry for $version"

[[ $("$usr/bin/lumicor-cli" --version) == "lumicor-cli $version" ]] || fail "lumicor-cli --version does not print $version"
# The installed tool finds the shipped languages by itself, for a user without languages of his own.
entries=$("$usr/bin/lumicor-cli" texts | wc -l)
texts=$(HOME=$work/cli-home env -u XDG_DATA_HOME "$usr/bin/lumicor-cli" texts --language Italiano)
[[ $(wc -l <<<"$texts") == "$entries" ]] || fail "lumicor-cli texts does not print $entries entries in Italian"
grep -qx $'15\tNuova configurazione' <<<"$texts" || fail "lumicor-cli texts does not read the shipped Italian file"
grep -qx $'2800\tit' <<<"$texts" || fail "the shipped Italian file does not name its locale"

# First start of the unpacked program for a new user: its folders go to the user's data folder
# and nothing is written beside the program.
home=$work/home
data=$home/.local/share/lumicor
mkdir "$home"
tree_before=$(cd "$work/root" && find . | sort)
HOME=$home QT_QPA_PLATFORM=offscreen env -u XDG_DATA_HOME "$usr/bin/lumicor" >"$work/lumicor.log" 2>&1 &
gui=$!
for _ in $(seq 100); do
  [[ -d $data/MASTER && -d $data/PROJECTS && -d $data/LANGUAGE ]] && break
  kill -0 "$gui" 2>/dev/null || break
  sleep 0.2
done
sleep 1  # let the start-up finish before closing the program
kill -0 "$gui" 2>/dev/null || fail "lumicor ended at start: $(cat "$work/lumicor.log")"
kill "$gui"
wait "$gui" 2>/dev/null || true
gui=
for folder in MASTER PROJECTS LANGUAGE; do
  [[ -d $data/$folder ]] || fail "the first start did not create $data/$folder"
done
[[ $(cd "$work/root" && find . | sort) == "$tree_before" ]] || fail "the program wrote beside its executable"

echo "check-package: $deb is sound"
