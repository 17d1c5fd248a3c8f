#pragma once

#include "core/profinet/NetworkTestDevice.h"
#include "core/profinet/catalogue/CatalogLoad.h"
#include "ui/fieldtables/FieldWindowTesting.h"
#include "ui/profinet/CatalogWindow.h"
#include "ui/profinet/ModulesWindow.h"
#include "ui/profinet/NetworkWindow.h"
#include "support/UiTestHelpers.h"

#include <QDir>
#include <QTreeWidgetItemIterator>

namespace lumicor::testing {

// A project, a catalogue folder with the modular test device (update times 1, 2, 4 and 16 ms)
// and the three windows of the network step.
struct ProfinetWindowFixture : FieldWindowFixture {
    ProfinetWindowFixture()
    {
        context.state.profinetCatalogFolder = catalogDir.path();
        writeFile(catalogDir.path() + "/GSDML-net.xml", networkTestGsdml("0..3", "32", "1 2 4 16"));
        profinet::loadCatalogFolder(root, catalogDir.path());
    }

    // The tree node whose text starts with text; null when none.
    static QTreeWidgetItem* catalogItem(TFPROFINETCatalog& window, const QString& text)
    {
        for (QTreeWidgetItemIterator it(window.TW_Catalog); *it; ++it) {
            if ((*it)->text(0).startsWith(text))
                return *it;
        }
        return nullptr;
    }

    static void clickItem(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // Presses "Add From Catalog" and picks the device node named device in the catalogue window.
    void addFromCatalogue(const QString& device = QStringLiteral("Net head"))
    {
        onNextModal([this, device](QWidget* modal) {
            ASSERT_EQ(modal, &catalog);
            QTreeWidgetItem* item = catalogItem(catalog, device);
            ASSERT_NE(item, nullptr);
            clickItem(catalog.TW_Catalog, item);
            QTest::mouseClick(catalog.Btn_OK, Qt::LeftButton);
        });
        QTest::mouseClick(network.Btn_Add_Catalog, Qt::LeftButton);
        network.activateWindow();  // the offscreen platform does not give it back by itself
        EXPECT_TRUE(QTest::qWaitForWindowActive(&network));
    }

    // Opens the network window as the main window's step does, without blocking.
    void openNetwork()
    {
        network.hide();
        open(network);
    }

    QTemporaryDir catalogDir;
    profinet::TCat_Root root;
    TFPROFINETCatalog catalog{context, root};
    TFPROFINET_Modules_Def modules{context};
    TFPROFINET_Network_Access network{context, catalog, modules};
};

}  // namespace lumicor::testing
