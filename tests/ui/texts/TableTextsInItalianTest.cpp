/*
 * Checks that a rule table window in a series 103 project speaks Italian once the shipped Italian
 * catalogue is loaded: its context menu, the refusals of paste and find, the faults of a CSV
 * import, and the questions and refusals of OK and Cancel. useMenu drives the menu through a zero
 * timer queued before the context menu event is sent, so the timer runs once the menu is open and
 * waiting. Loading another language afterwards shows that the menu is rebuilt from the catalogue
 * each time it opens.
 */
#include "../common/TableWindowCases.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

namespace lumicor {
namespace {

using namespace testing;
using H = HttpRestRules;

// Opens the table's context menu and reads its entries; then clicks the entry named choose, or
// closes the menu.
QStringList useMenu(RuleTableView& view, const QString& choose = {})
{
    QStringList entries;
    // choose is captured by copy and entries by reference, so the callback fills the list that
    // useMenu returns after the menu closes.
    QTimer::singleShot(0, [&entries, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text();
            // Returning here stops the reading, so when an entry is chosen, entries holds only the
            // entries up to and including it.
            if (!choose.isEmpty() && action->text() == choose)
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        // Without a matching entry the menu must be closed, or sendEvent below would not return.
        menu->close();
    });
    const QPoint at = view.viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    return entries;
}

// A table window in Italian: its menu, its refusals, its questions and the faults of an import
// speak Italian, and a change of language reaches the menu at once.
TEST(TableTextsInItalian, MenuRefusalsQuestionsAndImportFaults)
{
    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    FakeFileChooser files;
    AppContext context;
    openProject(context, 103, dir.path(), boxes, files);
    const QString shipped = QDir::cleanPath(testData(QStringLiteral("../../data/LANGUAGE")));
    // loadLanguage returns the name it loaded, so a mismatch means the shipped Italian file was
    // not picked up, and every Italian expectation below would fail for that reason alone.
    ASSERT_EQ(context.catalogue.loadLanguage(shipped, QStringLiteral("Italiano")), QStringLiteral("Italiano"));
    OpenedTableWindow opened = openHttpRest(context);
    RuleTableView& view = *opened.view;

    EXPECT_EQ(useMenu(view), QStringList({"Copia", "Incolla", "Cancella", "Annulla", "Trova...", "Trova successivo",
                                              "Esporta in CSV o Excel...", "Importa da CSV o Excel..."}));

    view.setCurrentCell({1, H::Enable});
    // "forse" is not a checkbox value, so the paste is refused as a whole.
    view.pasteText(QStringLiteral("forse"));
    EXPECT_EQ(boxes.lastText(), "Non è stato incollato nulla: riga 1, colonna \"Abilita\": \"forse\" non è un valore di "
                                "casella di spunta (Y/N, yes/no, 1/0, true/false, X o vuoto)");
    view.findText(QStringLiteral("/nowhere"));
    EXPECT_EQ(boxes.lastText(), "\"/nowhere\" non è presente nella tabella.");

    const QString csv = dir.filePath(QStringLiteral("rules.csv"));
    // The header and two rows: the third line of the file holds "forse" in column 1, so the whole
    // import is refused and the table keeps its earlier content.
    writeFile(csv, "Abilita;Endpoint;Metodo\nY;/a;GET\nforse;/b;GET\n");
    // The fake chooser hands this path to the next file question, the one the import entry asks.
    files.answerNext(csv);
    useMenu(view, QStringLiteral("Importa da CSV o Excel..."));
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Non è stato importato nulla da %1, la tabella è rimasta com'era.\n"
                                               "riga 3, colonna 1 (Abilita): \"forse\" non è un valore di casella di "
                                               "spunta (Y/N, yes/no, 1/0, true/false, X o vuoto)")
                                    .arg(QDir::toNativeSeparators(csv)));

    // Filling a cell of row 2 while row 1 stays empty makes OK refuse to save.
    view.table().setCell(2, H::Endpoint, QStringLiteral("/b"));
    QTest::mouseClick(opened.ok, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText().toStdString(), "La riga 1 è vuota: nulla dopo di essa verrebbe salvato (la riga compilata). "
                                "Compilare o eliminare la riga 1.");
    // No to the discard question keeps the window open with its changes.
    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(opened.cancel, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Questa finestra contiene modifiche non salvate. Chiuderla e scartarle?");
    EXPECT_TRUE(opened.window->isVisible());

    // After this load, only the menu's first entry is checked. It is back in English without the
    // window being reopened.
    context.catalogue.loadLanguage(shipped, QStringLiteral("Klingon"));
    EXPECT_EQ(useMenu(view).first(), "Copy");
}

}  // namespace
}  // namespace lumicor
