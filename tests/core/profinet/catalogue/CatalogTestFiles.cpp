/*
 * Generates the GSDML documents the catalogue tests decode and renders display trees as text.
 * catalogGsdml fills a fixed profile with the device identity and family, one
 * DeviceAccessPointItem per access point and the primary-language texts. writeCatalogFile writes
 * that document to disk, and renderedTree flattens a tree into indented lines.
 */
#include "CatalogTestFiles.h"

#include "support/TestFiles.h"

namespace lumicor::testing {

QByteArray catalogGsdml(const TestDevice& device)
{
    QString accessPoints;
    // Access points get IDs DAP1, DAP2, … in list order, and the same number as ModuleIdentNumber:
    // the third becomes DAP3 with 0x3.
    int number = 0;
    for (const TestAccessPoint& accessPoint : device.accessPoints) {
        QString categories;
        // Category attributes are written only when set, so an empty reference means no category.
        if (!accessPoint.categoryRef.isEmpty())
            categories += QStringLiteral(" CategoryRef=\"%1\"").arg(accessPoint.categoryRef);
        if (!accessPoint.subCategoryRef.isEmpty())
            categories += QStringLiteral(" SubCategory1Ref=\"%1\"").arg(accessPoint.subCategoryRef);
        accessPoints += QStringLiteral(R"(
        <DeviceAccessPointItem ID="DAP%1" ModuleIdentNumber="0x%1" FixedInSlots="0">
          <ModuleInfo%2><Name TextId="%3"/><InfoText TextId="%3"/>%4</ModuleInfo>
          <IOConfigData MaxInputLength="244" MaxOutputLength="244"/>
        </DeviceAccessPointItem>)")
                            .arg(++number)
                            .arg(categories, accessPoint.nameId,
                                 accessPoint.orderNumber.isEmpty()
                                     ? QString()
                                     : QStringLiteral("<OrderNumber Value=\"%1\"/>").arg(accessPoint.orderNumber));
    }
    QString texts;
    for (const auto& [textId, value] : device.texts)
        texts += QStringLiteral("\n          <Text TextId=\"%1\" Value=\"%2\"/>").arg(textId, value);
    // Padding IDs Pad0, Pad1, … are referenced by nothing; they only make the file slower to
    // decode.
    for (int padding = 0; padding < device.paddingTexts; ++padding)
        texts += QStringLiteral("\n          <Text TextId=\"Pad%1\" Value=\"Padding text number %1\"/>").arg(padding);
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<ISO15745Profile>
  <ProfileHeader><ProfileIdentification>PROFINET Device Profile</ProfileIdentification></ProfileHeader>
  <ProfileBody>
    <DeviceIdentity VendorID="0x002A" DeviceID="0x0101"><VendorName Value="%1"/></DeviceIdentity>
    <DeviceFunction><Family MainFamily="%2" ProductFamily="%3"/></DeviceFunction>
    <ApplicationProcess>
      <DeviceAccessPointList>%4
      </DeviceAccessPointList>
      <ExternalTextList>
        <PrimaryLanguage>%5
        </PrimaryLanguage>
      </ExternalTextList>
    </ApplicationProcess>
  </ProfileBody>
</ISO15745Profile>
)")
        .arg(device.vendor, device.mainFamily, device.productFamily, accessPoints, texts)
        .toUtf8();
}

void writeCatalogFile(const QString& folder, const QString& fileName, const TestDevice& device)
{
    writeFile(folder + QLatin1Char('/') + fileName, catalogGsdml(device));
}

namespace {

void render(const std::vector<profinet::CatalogNode>& nodes, int level, QStringList& lines)
{
    for (const profinet::CatalogNode& node : nodes) {
        // Two spaces per level, so a device three levels down reads "      1 Head
        // (GSDML-first.xml)".
        lines << QString(level * 2, QLatin1Char(' ')) + QString::number(node.imageIndex) + QLatin1Char(' ') + node.text;
        // Depth first: each node's line comes before its children's lines.
        render(node.children, level + 1, lines);
    }
}

}  // namespace

QStringList renderedTree(const profinet::CatalogDisplayTree& tree)
{
    QStringList lines;
    render(tree, 0, lines);
    return lines;
}

}  // namespace lumicor::testing
