/*
 * Builds complete GSDML documents for the decoder tests. gsdmlDocument wraps an ApplicationProcess
 * body in a fixed profile header and device identity. gsdmlWithLists puts the minimal access point
 * before the caller's lists and the minimal texts after them. decode runs the model's buffer
 * decoder on the resulting bytes.
 */
#include "GsdmlTestDocuments.h"

namespace lumicor::testing {

// MaxInputLength is decimal and MaxOutputLength hexadecimal for the same value 244, so both number
// forms appear in every document built on it.
const char* const minimalAccessPoint = R"(
<DeviceAccessPointList>
  <DeviceAccessPointItem ID="DAP1" ModuleIdentNumber="0x00000100" PhysicalSlots="0..4" FixedInSlots="0">
    <ModuleInfo CategoryRef="CatDap">
      <Name TextId="DapName"/>
      <InfoText TextId="DapInfo"/>
      <VendorName Value="Acme"/>
      <OrderNumber Value="A-1"/>
    </ModuleInfo>
    <IOConfigData MaxInputLength="244" MaxOutputLength="0x00F4"/>
  </DeviceAccessPointItem>
</DeviceAccessPointList>)";

// Other text IDs used by the access point, such as CatDap and DapInfo, get no value here.
const char* const minimalTexts = R"(
<ExternalTextList>
  <PrimaryLanguage>
    <Text TextId="DapName" Value="Gateway head"/>
    <Text TextId="ModName" Value="Eight inputs"/>
  </PrimaryLanguage>
</ExternalTextList>)";

// The body replaces %1 as given, without escaping, so callers pass XML markup; the result is UTF-8
// to match the declared encoding.
QByteArray gsdmlDocument(const QString& applicationProcess)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<ISO15745Profile xmlns="http://www.profibus.com/GSDML/2003/11/DeviceProfile">
  <ProfileHeader>
    <ProfileIdentification>PROFINET Device Profile</ProfileIdentification>
    <ProfileRevision>1.00</ProfileRevision>
    <ProfileName>Device Profile for PROFINET Devices</ProfileName>
    <ISO15745Reference>
      <ISO15745Part>4</ISO15745Part>
      <ProfileTechnology>GSDML</ProfileTechnology>
    </ISO15745Reference>
  </ProfileHeader>
  <ProfileBody>
    <DeviceIdentity VendorID="0x002A" DeviceID="0x0101">
      <InfoText TextId="DevInfo"/>
      <VendorName Value="Acme Devices"/>
    </DeviceIdentity>
    <DeviceFunction>
      <Family MainFamily="I/O" ProductFamily="Acme IO"/>
    </DeviceFunction>
    <ApplicationProcess>%1</ApplicationProcess>
  </ProfileBody>
</ISO15745Profile>
)")
        .arg(applicationProcess)
        .toUtf8();
}

QByteArray gsdmlWithLists(const QString& lists)
{
    // The access point comes first and the text list last, so the lists passed in sit between
    // them.
    return gsdmlDocument(QLatin1String(minimalAccessPoint) + lists + QLatin1String(minimalTexts));
}

gsdml::TDecodeResult decode(gsdml::TGSDML& gsdml, const QByteArray& bytes)
{
    return gsdml.Decode_GSDML_Buffer(bytes, QStringLiteral("GSDML-test.xml"));
}

}  // namespace lumicor::testing
