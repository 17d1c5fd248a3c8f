#pragma once

#include "core/profinet/catalogue/CatalogDisplay.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace lumicor::testing {

// What a test device description says about one access point.
struct TestAccessPoint {
    QString nameId;
    QString categoryRef = {};
    QString subCategoryRef = {};
    QString orderNumber = {};
};

struct TestDevice {
    QString mainFamily = QStringLiteral("I/O");
    QString vendor = QStringLiteral("Acme");
    QString productFamily = QStringLiteral("Acme IO");
    QList<TestAccessPoint> accessPoints = {{QStringLiteral("DapName")}};
    // Primary-language texts: text ID, value.
    QList<std::pair<QString, QString>> texts = {{QStringLiteral("DapName"), QStringLiteral("Gateway head")}};
    int paddingTexts = 0;  // further texts, to make the file larger
};

// A GSDML document that decodes, describing device.
QByteArray catalogGsdml(const TestDevice& device);

// Writes the document of device to folder/fileName.
void writeCatalogFile(const QString& folder, const QString& fileName, const TestDevice& device);

// The display tree, one line per node: two blanks per level, the image index, the text.
QStringList renderedTree(const profinet::CatalogDisplayTree& tree);

}  // namespace lumicor::testing
