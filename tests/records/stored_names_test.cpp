// The stored names' model behaves in the drop-down box as the box's own list
// of strings does, from list text as loading gives it.
#include "platform/list_file.h"
#include "records/stored_names.h"

#include "records/qstring_printer.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

// Each parameter is a starting list given to two boxes: plain keeps the strings in its own model,
// kept reads them from a StoredNamesModel made out of list text. The test takes both through the
// same steps and compares them after each.
class StoredNames : public ::testing::TestWithParam<QStringList> {
protected:
    void SetUp() override
    {
        plain.setEditable(true);
        plain.addItems(GetParam());
        // Filling an empty box makes its first item current, so both boxes are set back to no
        // selection.
        plain.setCurrentIndex(-1);
        kept.setEditable(true);
        // The box is the model's parent, so the model is deleted with it.
        kept.setModel(new StoredNamesModel(formatListText(GetParam()), &kept));
        kept.setCurrentIndex(-1);
    }

    void expectAlike(const char* step) const
    {
        EXPECT_EQ(itemsOf(kept), itemsOf(plain)) << step;
        EXPECT_EQ(kept.currentIndex(), plain.currentIndex()) << step;
        EXPECT_EQ(kept.currentText(), plain.currentText()) << step;
    }

    QComboBox plain;
    QComboBox kept;
};

TEST_P(StoredNames, ShowAddFindPickAndDeleteAsTheBoxesOwnList)
{
    expectAlike("loaded");
    for (QComboBox* box : { &plain, &kept }) {
        box->addItem(QStringLiteral("ZOË"));
        box->addItem(QString());
    }
    expectAlike("added");
    for (const QString& name : { QStringLiteral("ANNE"), QStringLiteral("ZOË"), QStringLiteral("zoë"), QString() })
        EXPECT_EQ(kept.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive),
                  plain.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive))
            << name.toStdString();
    for (QComboBox* box : { &plain, &kept }) {
        // The blank item was added last, so this is ZOË: with ANNE loaded the count is 3 and the
        // index 1.
        const int last = box->count() - 2;
        const QString picked = box->itemText(last);
        box->removeItem(last);
        box->insertItem(0, picked);
        box->setCurrentIndex(0);
    }
    expectAlike("picked to the top");
    for (QComboBox* box : { &plain, &kept }) {
        box->removeItem(0);
        box->setCurrentIndex(-1);
        // Set after the index, because going to -1 clears the edit text.
        box->setEditText(QStringLiteral("NameList"));
    }
    expectAlike("deleted");
}

// An empty list and a list of two blank names are separate cases, since blank names must still
// count as items.
INSTANTIATE_TEST_SUITE_P(Lists, StoredNames,
                         ::testing::Values(QStringList {}, QStringList { "ANNE" },
                                           QStringList { "ANNE", "", "BEN", "CLÉA", "日本" },
                                           QStringList { "", "" }),
                         [](const auto& info) { return "List" + std::to_string(info.index); });

} // namespace
