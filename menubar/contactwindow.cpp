#include "contactwindow.h"

#include "maker.h"
#include "makercontacts.h"
#include "textjoin.h"

#include <QLabel>

namespace tessavel::menubar {

namespace {

constexpr QSize kOuterSize{371, 258};

// Both labels are composed from the maker's details when the window is built.
constexpr ControlDecl kControls[] = {
    {ControlKind::Label, u"标签1", {}, {}, {16, 24, 336, 32}},
    {ControlKind::CaptionedGroupFrame, u"分组框1", {}, u"联系方式：", {11, 63, 344, 161}},
    {ControlKind::Label, u"标签5", u"分组框1", {}, {64, 36, 221, 109}},
};

constexpr auto kWelcome = controlHandle<ControlKind::Label>(kControls, u"标签1");
constexpr auto kContacts = controlHandle<ControlKind::Label>(kControls, u"标签5");

} // namespace

ContactWindow::ContactWindow()
    : InfoWindow(u"联系我们", kOuterSize, kControls)
{
    setObjectName(QStringLiteral("ContactWindow"));
    setComposedText(controls()[kWelcome], joinText({u"欢迎提交BUG，提意见和建议，官方网站", maker::kHost}));
    // Seven lines: the numbers, two empty lines, the e-mail address, two
    // empty lines, the company with its address.
    setComposedText(controls()[kContacts],
                    joinText({u"QQ：", contacts::kQqFirst, u"       ", contacts::kQqSecond, u"\r\n",
                              u"\r\n",
                              u"\r\n",
                              u"E-mail:", maker::kEmail, u"\r\n",
                              u"\r\n",
                              u"\r\n",
                              maker::kCompany, u"：", maker::kHost}));
    wrapTopAligned(controls()[kContacts]);
}

} // namespace tessavel::menubar
