#include "core/app/AppSettingsFile.h"
#include "core/texts/Catalogue.h"
#include "support/EveryWindow.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "ui/datamap/DataMapWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace lumicor {
namespace {

const QString mark = QStringLiteral("\u27E6");

// A language that shows every catalogue entry marked: "Begin" becomes "⟦Begin⟧". A text of a
// window without the mark is fixed in the code, out of reach of every language file.
QByteArray markedLanguage()
{
    QString file = QStringLiteral("; every entry marked\n");
    for (int index = 0; index < Catalogue::Size; ++index) {
        const QString& english = Catalogue::builtIn()[static_cast<size_t>(index)];
        if (index != Catalogue::LocaleEntry && !english.trimmed().isEmpty()) {
            QString oneLine = english;
            file += QStringLiteral("STR%1 = \u00B6%2%3\u27E7\u00B6\n").arg(index).arg(mark, oneLine.replace('\n', ' '));
        }
    }
    return QByteArray("\xEF\xBB\xBF") + file.toUtf8();
}

// What a window shows in its own words: its title, the texts of its labels, buttons, group
// boxes and tabs, the column titles of its tables, the hints and the placeholder texts.
// Widgets in dataWidgets show values (names, numbers, codes) and are left out.
QStringList shownTexts(const QWidget& window, const QStringList& dataWidgets)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || dataWidgets.contains(widget->objectName()))
            continue;
        const QString name = widget->objectName() + QStringLiteral(": ");
        texts << name + widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << name + label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << name + button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << name + group->title();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts << name + edit->placeholderText();
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << name + tabs->tabText(i) << name + tabs->tabToolTip(i);
        else if (const auto* table = qobject_cast<const QTableView*>(widget))
            for (int column = 0; column < table->model()->columnCount(); ++column)
                if (!table->isColumnHidden(column))
                    texts << name + table->model()->headerData(column, Qt::Horizontal).toString()
                          << name + table->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
    return texts;
}

QString unmarkedIn(QWidget& window, const QStringList& dataWidgets)
{
    window.show();
    QStringList unmarked;
    for (const QString& text : shownTexts(window, dataWidgets)) {
        const QString shown = text.section(QStringLiteral(": "), 1);
        const bool words = std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); });
        if (words && !shown.contains(mark))
            unmarked << text;
    }
    window.hide();
    return unmarked.join(QStringLiteral(" | "));
}

// Every window of the delivered build, a series R build and the PROFINET build, started in the
// marked language, shows only catalogue texts besides its values.
class ShownTexts : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        const QString folder = programFolder.path();
        QDir(folder).mkpath(QStringLiteral("LANGUAGE"));
        testing::writeFile(folder + QStringLiteral("/LANGUAGE/Marked.lng"), markedLanguage());
        AppSettings settings;
        settings.languageName = QStringLiteral("Marked");
        ASSERT_TRUE(writeAppSettings(folder + QStringLiteral("/Lumicor.xml"), settings));
        window = std::make_unique<MainWindow>(folder, GetParam(), fakes.services());
        AppState& state = window->context().state;
        QDir().mkpath(state.projectsFolder + QStringLiteral("/Plant/bin"));
        state.openConfiguration(QStringLiteral("Plant"));
        window->Change_Language();
    }

    QTemporaryDir programFolder;
    testing::FakeServices fakes;
    std::unique_ptr<MainWindow> window;
};

TEST_P(ShownTexts, EveryWindowTakesItsTextsFromTheCatalogue)
{
    MainWindow& w = *window;
    // Values: the product's code and description, the project's name, the vendor's address, the
    // version and the codes in the about box, the name of the one language.
    const QStringList values{QStringLiteral("L_SW_Code"), QStringLiteral("L_SW_Desc"), QStringLiteral("L_Name_Conf_L2"),
                             QStringLiteral("L_Ombrix"), QStringLiteral("Label2"), QStringLiteral("Label4"),
                             QStringLiteral("Label9"), QStringLiteral("Label10"), QStringLiteral("Label12"),
                             QStringLiteral("L_L1")};
    for (const auto& [name, shown] : testing::everyWindow(w))
        EXPECT_EQ(unmarkedIn(*shown, values).toStdString(), "") << name;
    TFDataMap dataMap(w.context(), DataMap(), &w);
    EXPECT_EQ(unmarkedIn(dataMap, values).toStdString(), "") << "data map";
}

INSTANTIATE_TEST_SUITE_P(Variants, ShownTexts, ::testing::Values(9, 103, 27));

}  // namespace
}  // namespace lumicor
