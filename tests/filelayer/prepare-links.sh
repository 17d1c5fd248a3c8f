#!/bin/sh
# The links of the file layer's case table for a run under Wine: FOLDER/link.txt leads to
# victim.txt, dangling.txt to created-through-link (not there), folder-link to the folder elsewhere.
set -eu
folder=$1
rm -rf "$folder"
mkdir -p "$folder/elsewhere"
printf 'not ours' > "$folder/victim.txt"
ln -s "$folder/victim.txt" "$folder/link.txt"
ln -s "$folder/created-through-link" "$folder/dangling.txt"
ln -s "$folder/elsewhere" "$folder/folder-link"
