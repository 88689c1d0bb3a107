/*
 * Compares the folder before and after a save that has to refuse its value, so that a refusal
 * which still wrote something fails.
 */
#include "support/FitRefusal.h"

#include "support/WriteFaultSweep.h"

#include <gtest/gtest.h>

void expectFitRefusal(const QString &root, int width, const std::function<QString()> &save)
{
    const auto before = folderContents(root);
    const QString message = save();
    EXPECT_TRUE(message.startsWith(u"La valeur ")) << message.toStdString();
    EXPECT_TRUE(message.endsWith(
        QStringLiteral(" ne tient pas dans son champ de %1 caractères, enregistrement impossible").arg(width)))
        << message.toStdString();
    EXPECT_EQ(folderContents(root), before);
}

void expectFitRefusal(const QString &root, int width, const std::vector<platform::Message> &messages,
                      const std::function<void()> &save)
{
    expectFitRefusal(root, width, [&] {
        // Counted before the click, so that a message shown earlier is not taken for the save's; a
        // save that adds none gives an empty text, which fails the checks.
        const std::size_t shown = messages.size();
        save();
        return messages.size() > shown ? messages.back().text : QString();
    });
}
