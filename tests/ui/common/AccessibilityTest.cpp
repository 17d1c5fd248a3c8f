#include "support/FakeServices.h"
#include "support/KeyboardWalk.h"
#include "support/TestFiles.h"
#include "ui/app/MainWindow.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CollapsibleSection.h"
#include "ui/common/LinkLabel.h"
#include "ui/settings/ParGenWindow.h"

#include <QAccessibleActionInterface>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::accessibleName;

QAccessibleInterface* readerView(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(face, nullptr);
    return face;
}

bool hasWords(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The main window is a window with the variant's title, not a filler.
TEST(ScreenReaderRoles, TheMainWindowIsAWindow)
{
    QTemporaryDir program;
    testing::FakeServices fakes;
    MainWindow window(program.path(), 9, fakes.services());
    EXPECT_EQ(readerView(&window)->role(), QAccessible::Window);
    EXPECT_EQ(accessibleName(&window), window.windowTitle());
}

// A section header is a button that says whether its section is open, and Space folds it.
TEST(ScreenReaderRoles, SectionHeadersTellTheirState)
{
    CollapsibleSection section;
    section.setCaption("2. Ethernet Interfaces");
    section.show();
    QAccessibleInterface* header = readerView(section.header());
    EXPECT_EQ(header->role(), QAccessible::PushButton);
    EXPECT_EQ(header->text(QAccessible::Name), "2. Ethernet Interfaces");
    EXPECT_TRUE(header->state().expandable);
    EXPECT_TRUE(header->state().expanded);
    QTest::keyClick(section.header(), Qt::Key_Space);
    EXPECT_FALSE(section.isExpanded());
    EXPECT_TRUE(header->state().collapsed);
    EXPECT_FALSE(header->state().expanded);
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(section.isExpanded());
}

// A web link is a link, followed from the keyboard and by a screen reader; a message shown in
// its place takes no focus.
TEST(ScreenReaderRoles, LinksAreLinks)
{
    LinkLabel link;
    link.setLink("New Version Available.", "https://example.invalid/download");
    QSignalSpy followed(&link, &QLabel::linkActivated);
    QAccessibleInterface* face = readerView(&link);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_EQ(face->text(QAccessible::Name), "New Version Available.");
    EXPECT_EQ(link.focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(&link, Qt::Key_Return);
    QTest::keyClick(&link, Qt::Key_Space);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(followed.count(), 3);
    EXPECT_EQ(followed.first().first().toString(), "https://example.invalid/download");

    link.setMessage("No Update Available");
    EXPECT_EQ(link.focusPolicy(), Qt::NoFocus);
    QTest::keyClick(&link, Qt::Key_Return);
    EXPECT_EQ(followed.count(), 3);
}

// Every control of the settings window, shown or not, is named from its label or its hint;
// the file buttons ("...") by their hint.
TEST(ControlNames, SettingsFieldsAreNamedByTheirLabelsAndHints)
{
    QTemporaryDir program;
    testing::FakeServices fakes;
    MainWindow window(program.path(), 9, fakes.services());
    TFParGen& settings = *window.FParGen;
    nameControls(settings);
    int fields = 0;
    for (QWidget* control : settings.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        ++fields;
        const QString name = accessibleName(control);
        EXPECT_TRUE(hasWords(name)) << control->objectName().toStdString() << ": \"" << name.toStdString() << "\"";
    }
    EXPECT_GT(fields, 60);
    const AppContext& context = window.context();
    auto* certificate = settings.findChild<QWidget*>("Btn_MQTT_Broker_CA_Cert");
    ASSERT_NE(certificate, nullptr);
    EXPECT_EQ(accessibleName(certificate), certificate->toolTip());
    auto* hostName = settings.findChild<QWidget*>("E_Ethernet_Eth0_HostName");
    ASSERT_NE(hostName, nullptr);
    EXPECT_EQ(accessibleName(hostName), context.text(468));  // "Host Name", its label
    EXPECT_EQ(readerView(hostName)->text(QAccessible::Description), context.text(469));  // its hint
}

// Names follow a change of language at once, in the windows that stay open.
TEST(ControlNames, FollowTheLanguage)
{
    QTemporaryDir program;
    testing::FakeServices fakes;
    MainWindow window(program.path(), 9, fakes.services());
    nameControls(window);
    EXPECT_EQ(accessibleName(window.Btn_Info), "Information");
    AppContext& context = window.context();
    testing::writeFile(context.state.languageFolder + QStringLiteral("/Italiano.lng"),
                       testing::readFile(QDir::cleanPath(testing::testData(QStringLiteral("../../data/LANGUAGE/Italiano.lng")))));
    context.catalogue.loadLanguage(context.state.languageFolder, QStringLiteral("Italiano"));
    window.Change_Language();
    EXPECT_EQ(accessibleName(window.Btn_Info), context.text(12));
    EXPECT_NE(context.text(12), "Information");
}

}  // namespace
}  // namespace lumicor
