#!/usr/bin/env bash
# Runs two builds of lumicor-cli over the same sample projects and compares what they give: the
# compiled device files, the check messages and the exported tables, byte for byte. For changes
# that must not alter what the program writes or says (a restructuring of the engine):
#
#   scripts/compare-cli.sh OLD_LUMICOR_CLI NEW_LUMICOR_CLI [KEEP_DIR]
#
# The projects are the compile fuzzer's full projects and copies of them with one fault each
# (a broken value, a missing attribute), for the variants with a compilation path and 27. Exit
# status 0 when every output is the same, 1 when one differs (the differences are listed).
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 OLD_LUMICOR_CLI NEW_LUMICOR_CLI [KEEP_DIR]" >&2
  exit 2
fi
old_cli=$(realpath "$1")
new_cli=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=${3:-$(mktemp -d)}
mkdir -p "$work"
[[ $# -ge 3 ]] || trap 'rm -rf "$work"' EXIT

files=(ParGen.xml MQTTBroker.xml MQTT_Set_Topic.xml MQTT_Bridges.xml BACnet_Slave.xml ModbusTCPM_SetAccess.xml
       HTTP_REST_Server.xml Certificates/ca.pem)

# Unpacks a compile fuzzer seed (project files separated by lines "=====") into a folder.
unpack() {
  local seed=$1 folder=$2
  mkdir -p "$folder/Certificates" "$folder/bin"
  awk -v dir="$folder" -v list="${files[*]}" '
    BEGIN { n = split(list, names, " "); part = 1 }
    NR == 1 { $0 = substr($0, 2) }  # the fuzzer takes the first byte as the variant
    $0 == "=====" { part++; next }
    part <= n { print > (dir "/" names[part]) }' "$seed"
  cat > "$folder/PROFINET_Master.xml" <<'EOF'
<EtherNetIP_Master_Access><row Enable="Y" IP_Address="192.168.1.20" Start_Input="0" Num_Input="10" Start_Output="0" Num_Output="10" Time_Poll="100" PROFINET_Name_of_Station="io-1" PROFINET_Num_Input="10" PROFINET_Num_Output="10" Mnemonic="m"/></EtherNetIP_Master_Access><!--SW_VERSION = 1.000-->
EOF
}

# name, file, sed expression: one fault each.
faults=(
  "broker-dollar|MQTTBroker.xml|s#Topic=\"w/\\#\"#Topic=\"w/\$x\"#"
  "broker-access|MQTTBroker.xml|s#AccessType=\"Read\"#AccessType=\" \"#"
  "broker-missing|MQTTBroker.xml|s#UserName=\"alice\" ##"
  "broker-padded-enable|MQTTBroker.xml|s#Enable=\"TRUE\" Topic=\"a/1\"#Enable=\" TRUE\" Topic=\"a/1\"#"
  "publish-qos|MQTT_Set_Topic.xml|s#QoS=\"1\"#QoS=\"\"#"
  "publish-dimension|MQTT_Set_Topic.xml|s#Dimension=\"2\"#Dimension=\"3\"#"
  "publish-position|MQTT_Set_Topic.xml|s#Position=\"0\"#Position=\"2000\"#"
  "subscribe-type|MQTT_Set_Topic.xml|s#DataType=\"String\"#DataType=\"\"#"
  "publish-missing|MQTT_Set_Topic.xml|s#Retained=\"Y\" ##"
  "bridge-port|MQTT_Bridges.xml|s#Port=\"8883\"#Port=\"x\"#"
  "bridge-tls|MQTT_Bridges.xml|s#ClientCert=\"\"#ClientCert=\"c.pem\"#"
  "bridge-topic-qos|MQTT_Bridges.xml|s#QoS=\"QoS1\"#QoS=\"\"#"
  "bridge-missing|MQTT_Bridges.xml|s#Unsecure=\"FALSE\" RemoteIDClient=\"gw1\" ##"
  "bridge-padded-flag|MQTT_Bridges.xml|s#CleanSession=\"FALSE\"#CleanSession=\" true \"#"
  "bacnet-length|BACnet_Slave.xml|s#Length=\"4\"#Length=\"9\"#"
  "bacnet-unit|BACnet_Slave.xml|s#Eng_Unit=\"62\"#Eng_Unit=\"x\"#"
  "bacnet-bit|BACnet_Slave.xml|s#Bit=\"3\"#Bit=\"\"#"
  "bacnet-missing|BACnet_Slave.xml|s#Eng_Unit=\"95\" ##"
  "modbus-ip|ModbusTCPM_SetAccess.xml|s#192.168.1.125#192.168.1#"
  "modbus-npoint|ModbusTCPM_SetAccess.xml|s#NPoint=\"10\"#NPoint=\"126\"#"
  "modbus-write-type|ModbusTCPM_SetAccess.xml|s#Type=\"Coil\"#Type=\"Coil Status\"#"
  "modbus-missing|ModbusTCPM_SetAccess.xml|s#Slave_ID=\"1\" ##"
  "http-endpoint|HTTP_REST_Server.xml|s#/api/values#/api values#"
  "http-method|HTTP_REST_Server.xml|s#Method=\"GET\"#Method=\"\"#"
  "http-missing|HTTP_REST_Server.xml|s#Template=\"\" ##"
  "mapping-ip|PROFINET_Master.xml|s#192.168.1.20#192.168.1.256#"
  "mapping-station|PROFINET_Master.xml|s#io-1#io-1-with-a-name-of-station-too-long#"
)

tables=(bacnet-read bacnet-write modbus-read modbus-write http-rest publish subscribe broker-users bridges
        profinet-mapping)

# Every output of one CLI for one project and variant, into out.
run_all() {
  local cli=$1 project=$2 variant=$3 out=$4
  mkdir -p "$out"
  "$cli" check --variant "$variant" "$project" > "$out/check.txt" 2>&1 && echo 0 >> "$out/check.txt" || echo "exit $?" >> "$out/check.txt"
  local copy="$out/compiled"
  cp -r "$project" "$copy"
  "$cli" compile --variant "$variant" "$copy" > "$out/compile.txt" 2>&1 || echo "exit $?" >> "$out/compile.txt"
  sed -i "s#$copy#PROJECT#g" "$out/compile.txt"
  local forced="$out/compiled-without-check"
  cp -r "$project" "$forced"
  "$cli" compile --variant "$variant" --no-check "$forced" > "$out/compile-no-check.txt" 2>&1 \
    || echo "exit $?" >> "$out/compile-no-check.txt"
  sed -i "s#$forced#PROJECT#g" "$out/compile-no-check.txt"
  local table
  for table in "${tables[@]}"; do
    "$cli" table export --variant "$variant" "$project" "$table" "$out/$table.csv" > /dev/null 2> "$out/$table.txt" \
      || echo "exit $?" >> "$out/$table.txt"
  done
  # Each exported table imported back: the project files an import writes.
  local imported="$out/imported"
  cp -r "$project" "$imported"
  for table in "${tables[@]}"; do
    [[ -f "$out/$table.csv" ]] || continue
    "$cli" table import --variant "$variant" "$imported" "$table" "$out/$table.csv" > /dev/null 2>> "$out/$table.txt" \
      || echo "import exit $?" >> "$out/$table.txt"
  done
  sed -i "s#$out#OUT#g" "$out"/*.txt
}

projects=()
for seed in "$here"/fuzz/seeds/compile_fuzzer/*-full-project; do
  base="$work/projects/$(basename "$seed")"
  unpack "$seed" "$base"
  projects+=("$base")
  for fault in "${faults[@]}"; do
    IFS='|' read -r name file expression <<< "$fault"
    folder="$base-$name"
    cp -r "$base" "$folder"
    sed -i "$expression" "$folder/$file"
    cmp -s "$base/$file" "$folder/$file" || projects+=("$folder")
  done
done

for project in "${projects[@]}"; do
  for variant in 0 7 9 23 27 103; do
    name="$(basename "$project")/v$variant"
    run_all "$old_cli" "$project" "$variant" "$work/old/$name"
    run_all "$new_cli" "$project" "$variant" "$work/new/$name"
  done
done

if diff -r "$work/old" "$work/new" > "$work/differences.txt"; then
  echo "same outputs: ${#projects[@]} projects, 6 variants each"
else
  cat "$work/differences.txt"
  exit 1
fi
