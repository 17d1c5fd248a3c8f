/*
 * Checks the two texts built from a root's load problems, a one-line summary and the full list.
 * Without problems the line is empty; with file problems it counts them. A folderError replaces
 * the line and also heads the list, ahead of the per-file reasons.
 */
#include "core/profinet/catalogue/CatalogProblemsText.h"

#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

TEST(CatalogProblemsText, CountsAndListsTheFilesNotRead)
{
    const Catalogue catalogue;
    TCat_Root root;
    EXPECT_TRUE(catalogProblemsLine(root, catalogue).isEmpty());

    root.problems = {{"GSDML-a.xml", "not well-formed"}, {"GSDML-b.xml", "no access point"}};
    EXPECT_EQ(catalogProblemsLine(root, catalogue),
              "2 file(s) of the catalogue could not be read. Click here for the reasons.");
    EXPECT_EQ(catalogProblemsList(root, catalogue), "These files of the catalogue could not be read:\n"
                                                    "GSDML-a.xml: not well-formed\n"
                                                    "GSDML-b.xml: no access point");

    root.folderError = QStringLiteral("the folder /x cannot be read: Permission denied");
    EXPECT_EQ(catalogProblemsLine(root, catalogue),
              "The catalogue folder cannot be read: the folder /x cannot be read: Permission denied");
    EXPECT_TRUE(catalogProblemsList(root, catalogue).startsWith(catalogProblemsLine(root, catalogue) + "\nThese files"));
}

}  // namespace
}  // namespace lumicor::profinet
