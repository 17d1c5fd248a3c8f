/*
 * Checks that the template dialog lists keywords by product variant and by Pub_Sub and refills the
 * list each time it is shown.
 */
#include "MqttWindowFixture.h"
#include "ui/mqtt/TopicTemplateDialog.h"

namespace lumicor {
namespace {

using TopicTemplateDialogTest = testing::MqttWindowFixture;

TEST_F(TopicTemplateDialogTest, ListsTheVariantsKeywordsForTheRuleDirection)
{
    // Set before construction; the fixture's default is 9.
    context.state.productVariant = 3;
    TFTopicTemplate dialog(context);
    dialog.Pub_Sub = 1;
    open(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Set Template");
    ASSERT_EQ(dialog.ASG_Keywords->rowCount(), 1);
    EXPECT_EQ(dialog.ASG_Keywords->item(0, 0)->text(), "$VALUE$");
    EXPECT_EQ(dialog.ASG_Keywords->item(0, 1)->text(), "Modbus Values of Registers/Status");
    // The description column cannot be edited.
    EXPECT_FALSE(dialog.ASG_Keywords->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(dialog.RE_TopicTemplate->hasFocus());

    dialog.hide();
    // Only hide and this change come between the two shows, so the list is rebuilt on show:
    // direction 0 gives three keywords.
    dialog.Pub_Sub = 0;
    open(dialog);
    ASSERT_EQ(dialog.ASG_Keywords->rowCount(), 3);
    EXPECT_EQ(dialog.ASG_Keywords->item(2, 0)->text(), "$TIME$");
}

}  // namespace
}  // namespace lumicor
