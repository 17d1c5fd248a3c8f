/*
 * Builds the test inputs for the PROFINET network model: GSDML bytes for a modular device, a
 * variant with module categories, the catalogue record of its first access point, a device decoded
 * from such bytes, and a slot lookup. networkTestGsdml fills three placeholders in one XML body
 * and hands the result to gsdmlDocument. categorisedTestGsdml starts from the default output and
 * edits the bytes by exact text replacement, so it depends on that body staying unchanged.
 * networkTestDevice decodes bytes into a shared model, attaches it to a new device and reads the
 * device from it. slotNumbered then searches that device's SlotList.
 */
#include "NetworkTestDevice.h"

#include "GsdmlTestDocuments.h"

namespace lumicor::testing {

// QString::arg with three strings replaces %1, %2 and %3 in a single pass, so a value that itself
// contains %2 is not substituted again. With the defaults, DAP_1 gets PhysicalSlots="0..3" and the
// interface gets SendClock="32" and ReductionRatio="1 2 4".
QByteArray networkTestGsdml(const QString& physicalSlots, const QString& sendClocks, const QString& ratios)
{
    // Besides valid entries, the body holds references with no matching item. MOD_MISSING names no
    // ModuleItem, VI_NONE names no ValueItem, the Assign content "many" is not a number, and MOD_C
    // is allowed in slot 5 while the default physical slots end at 3. DAP_2 has no subslots and an
    // empty IOConfigData.
    const QString process = QStringLiteral(R"(
<DeviceAccessPointList>
  <DeviceAccessPointItem ID="DAP_1" ModuleIdentNumber="0x100" PhysicalSlots="%1" FixedInSlots="0"
      MinDeviceInterval="64" ImplementationType="ACME-NET" DNS_CompatibleName="acme-net"
      PhysicalSubslots="1 32768..32770" ObjectUUID_LocalIndex="7">
    <ModuleInfo CategoryRef="CAT_Head">
      <Name TextId="T_Dap"/>
      <InfoText TextId="T_DapInfo"/>
      <OrderNumber Value="NET-1"/>
    </ModuleInfo>
    <SubslotList>
      <SubslotItem SubslotNumber="1" TextId="T_SubDap"/>
      <SubslotItem SubslotNumber="32768" TextId="T_If"/>
      <SubslotItem SubslotNumber="32769" TextId="T_P1"/>
    </SubslotList>
    <IOConfigData MaxInputLength="1440" MaxOutputLength="1440"/>
    <UseableModules>
      <ModuleItemRef ModuleItemTarget="MOD_A" AllowedInSlots="1..3" UsedInSlots="2"/>
      <ModuleItemRef ModuleItemTarget="MOD_B" FixedInSlots="3"/>
      <ModuleItemRef ModuleItemTarget="MOD_MISSING" AllowedInSlots="1"/>
      <ModuleItemRef ModuleItemTarget="MOD_C" AllowedInSlots="5"/>
    </UseableModules>
    <VirtualSubmoduleList>
      <VirtualSubmoduleItem ID="SM_DAP" SubmoduleIdentNumber="0x1" API="5" FixedInSubslots="1">
        <IOData/>
        <ModuleInfo><Name TextId="T_Dap"/><InfoText TextId="T_DapInfo"/></ModuleInfo>
      </VirtualSubmoduleItem>
    </VirtualSubmoduleList>
    <SystemDefinedSubmoduleList>
      <InterfaceSubmoduleItem ID="IF" SubmoduleIdentNumber="0x8000" SubslotNumber="32768" TextId="T_If">
        <ApplicationRelations><TimingProperties SendClock="%2" ReductionRatio="%3"/></ApplicationRelations>
      </InterfaceSubmoduleItem>
      <PortSubmoduleItem ID="P1" SubmoduleIdentNumber="0x8001" SubslotNumber="32769" TextId="T_P1"
          ParameterizationDisallowed="true"/>
    </SystemDefinedSubmoduleList>
  </DeviceAccessPointItem>
  <DeviceAccessPointItem ID="DAP_2" ImplementationType="OTHER" PhysicalSlots="0">
    <ModuleInfo><Name TextId="T_Other"/><InfoText TextId="T_DapInfo"/></ModuleInfo>
    <IOConfigData/>
  </DeviceAccessPointItem>
</DeviceAccessPointList>
<ModuleList>
  <ModuleItem ID="MOD_A" ModuleIdentNumber="0x10" PhysicalSubslots="1..2">
    <ModuleInfo><Name TextId="T_ModA"/><InfoText TextId="T_ModAInfo"/><OrderNumber Value="A-1"/></ModuleInfo>
    <SubslotList><SubslotItem SubslotNumber="1" TextId="T_Sub1"/></SubslotList>
    <UseableSubmodules>
      <SubmoduleItemRef SubmoduleItemTarget="SM_IN" AllowedInSubslots="1..2" UsedInSubslots="1"/>
      <SubmoduleItemRef SubmoduleItemTarget="SM_OUT" AllowedInSubslots="1..2"/>
      <SubmoduleItemRef SubmoduleItemTarget="SM_PARAM" FixedInSubslots="3"/>
    </UseableSubmodules>
  </ModuleItem>
  <ModuleItem ID="MOD_B" ModuleIdentNumber="0x20">
    <ModuleInfo><Name TextId="T_ModB"/><InfoText TextId="T_ModBInfo"/><OrderNumber Value="B-1"/></ModuleInfo>
    <VirtualSubmoduleList>
      <VirtualSubmoduleItem ID="SM_B" SubmoduleIdentNumber="0x21" FixedInSubslots="1">
        <IOData><Input><DataItem DataType="Unsigned16" TextId="T_In"/></Input></IOData>
      </VirtualSubmoduleItem>
    </VirtualSubmoduleList>
  </ModuleItem>
  <ModuleItem ID="MOD_C" ModuleIdentNumber="0x30">
    <ModuleInfo><Name TextId="T_ModC"/><InfoText TextId="T_ModCInfo"/><OrderNumber Value="C-1"/></ModuleInfo>
  </ModuleItem>
</ModuleList>
<SubmoduleList>
  <SubmoduleItem ID="SM_IN" SubmoduleIdentNumber="0x41" API="0">
    <IOData><Input><DataItem DataType="Unsigned8" TextId="T_In"/></Input></IOData>
    <ModuleInfo><Name TextId="T_SmIn"/><InfoText TextId="T_SmInInfo"/></ModuleInfo>
  </SubmoduleItem>
  <SubmoduleItem ID="SM_OUT" SubmoduleIdentNumber="0x42">
    <IOData><Output><DataItem DataType="Integer16" TextId="T_Out"/></Output></IOData>
    <RecordDataList>
      <ParameterRecordDataItem Index="2" Length="4">
        <Name TextId="T_Rec"/>
        <Const ByteOffset="0" Data="0x01"/>
        <Ref ByteOffset="1" DataType="Unsigned8" DefaultValue="1" AllowedValues="0..1" TextId="T_Mode"
            ValueItemTarget="VI_OnOff"/>
        <Ref ByteOffset="2" DataType="Unsigned16" DefaultValue="10" AllowedValues="0..100" TextId="T_Limit"
            ValueItemTarget="VI_NONE"/>
      </ParameterRecordDataItem>
    </RecordDataList>
    <ModuleInfo><Name TextId="T_SmOut"/><InfoText TextId="T_SmOutInfo"/></ModuleInfo>
  </SubmoduleItem>
  <SubmoduleItem ID="SM_PARAM" SubmoduleIdentNumber="0x43">
    <IOData/>
    <RecordDataList>
      <ParameterRecordDataItem Index="7" Length="1">
        <Name TextId="T_Rec"/>
        <Ref ByteOffset="0" BitOffset="3" BitLength="2" DataType="BitArea" DefaultValue="0" TextId="T_Mode"/>
      </ParameterRecordDataItem>
    </RecordDataList>
  </SubmoduleItem>
  <PortSubmoduleItem ID="PORT_X" SubmoduleIdentNumber="0x8002" SubslotNumber="32770" TextId="T_P2"
      ParameterizationDisallowed="true"/>
</SubmoduleList>
<ValueList>
  <ValueItem ID="VI_OnOff">
    <Assignments>
      <Assign Content="0" TextId="T_Off"/>
      <Assign Content="1" TextId="T_On"/>
      <Assign Content="many" TextId="T_Many"/>
    </Assignments>
  </ValueItem>
</ValueList>
<ExternalTextList>
  <PrimaryLanguage>
    <Text TextId="T_Dap" Value="Net head"/>
    <Text TextId="T_Other" Value="Other head"/>
    <Text TextId="T_DapInfo" Value="Head module"/>
    <Text TextId="T_SubDap" Value="Head"/>
    <Text TextId="T_If" Value="Interface"/>
    <Text TextId="T_P1" Value="Port 1"/>
    <Text TextId="T_P2" Value="Port 2"/>
    <Text TextId="T_ModA" Value="Mixed module"/>
    <Text TextId="T_ModB" Value="Fixed module"/>
    <Text TextId="T_ModC" Value="Spare module"/>
    <Text TextId="T_Sub1" Value="Channel 1"/>
    <Text TextId="T_SmIn" Value="Input byte"/>
    <Text TextId="T_SmOut" Value="Output word"/>
    <Text TextId="T_Rec" Value="Settings"/>
    <Text TextId="T_Mode" Value="Mode"/>
    <Text TextId="T_Limit" Value="Limit"/>
    <Text TextId="T_Off" Value="Off"/>
    <Text TextId="T_On" Value="On"/>
    <Text TextId="T_Many" Value="Many"/>
  </PrimaryLanguage>
</ExternalTextList>)")
                                .arg(physicalSlots, sendClocks, ratios);
    return gsdmlDocument(process);
}

QByteArray categorisedTestGsdml()
{
    QByteArray gsdml = networkTestGsdml();
    // QByteArray::replace changes every match and silently does nothing when the text is absent,
    // so each pattern here must equal the default body byte for byte. This edit keeps the MOD_A
    // reference and adds MOD_C and MOD_B as further choices for slot 1. MOD_B also keeps its fixed
    // place in slot 3.
    gsdml.replace(R"(<ModuleItemRef ModuleItemTarget="MOD_A" AllowedInSlots="1..3" UsedInSlots="2"/>)",
                  R"(<ModuleItemRef ModuleItemTarget="MOD_A" AllowedInSlots="1..3" UsedInSlots="2"/>
                     <ModuleItemRef ModuleItemTarget="MOD_C" AllowedInSlots="1"/>
                     <ModuleItemRef ModuleItemTarget="MOD_B" AllowedInSlots="1"/>)");
    // The pattern matches only the ModuleInfo of MOD_A: the DAP's ModuleInfo carries an attribute
    // and the other modules name other texts.
    gsdml.replace(R"(<ModuleInfo><Name TextId="T_ModA"/>)", R"(<ModuleInfo CategoryRef="CAT_IN"><Name TextId="T_ModA"/>)");
    gsdml.replace(R"(<ModuleInfo><Name TextId="T_ModB"/>)",
                  R"(<ModuleInfo CategoryRef="CAT_SP" SubCategory1Ref="CAT_IN"><Name TextId="T_ModB"/>)");
    // Removing the order number leaves MOD_C with neither an order number nor a category.
    gsdml.replace(R"(<OrderNumber Value="C-1"/>)", "");
    // The default body has exactly one ExternalTextList, so the category items land once, just
    // before it. Their texts are added at the head of PrimaryLanguage next.
    gsdml.replace("<ExternalTextList>", R"(<CategoryList>
                                             <CategoryItem ID="CAT_IN" TextId="T_CatIn"/>
                                             <CategoryItem ID="CAT_SP" TextId="T_CatSp"/>
                                           </CategoryList>
                                           <ExternalTextList>)");
    gsdml.replace("<PrimaryLanguage>", R"(<PrimaryLanguage>
                                            <Text TextId="T_CatIn" Value="Inputs"/>
                                            <Text TextId="T_CatSp" Value="Specials"/>)");
    return gsdml;
}

// The field values copy DAP_1 from the default body: its ID, the TextId and text of its name, and
// its CategoryRef.
profinet::CatalogAccessPoint netHeadAccessPoint()
{
    profinet::CatalogAccessPoint accessPoint;
    accessPoint.id = QStringLiteral("DAP_1");
    accessPoint.nameId = QStringLiteral("T_Dap");
    accessPoint.name = QStringLiteral("Net head");
    // Both the reference and the category hold the raw id CAT_Head, since the default body has no
    // CategoryList to supply a text for it.
    accessPoint.categoryRef = accessPoint.category = QStringLiteral("CAT_Head");
    return accessPoint;
}

// The default fileName equals the name under which ProfinetCommandsTest writes its GSDML copy into
// a project.
std::unique_ptr<profinet::TPROFINET_Device> networkTestDevice(const QByteArray& gsdml, const QString& fileName)
{
    auto model = std::make_shared<gsdml::TGSDML>();
    // Bytes the decoder rejects yield null and no device, so callers must check the pointer before
    // use.
    if (!model->Decode_GSDML_Buffer(gsdml, fileName))
        return nullptr;
    auto device = std::make_unique<profinet::TPROFINET_Device>();
    // The device name is always set to DAP_1's name text, whatever bytes were decoded.
    device->FDeviceName = QStringLiteral("Net head");
    device->setGSDML(model);
    // Reading runs only after setGSDML has attached the decoded model.
    device->ReadInfoFromGSDML();
    return device;
}

// Returns the address of the first element in device.SlotList whose FSlotNum equals number, not a
// copy, so changes made through it reach the device. Returns null when no slot has that number.
profinet::TPROFINET_Slot* slotNumbered(profinet::TPROFINET_Device& device, int number)
{
    for (profinet::TPROFINET_Slot& slot : device.SlotList) {
        if (slot.FSlotNum == number)
            return &slot;
    }
    return nullptr;
}

}  // namespace lumicor::testing
