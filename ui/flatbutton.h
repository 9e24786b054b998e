#pragma once

#include <QPushButton>

namespace tessavel {

// Flat button with a drawn border and no focus rectangle, caption centred.
// The tag buttons and the About window's "确定" share this look.
class FlatButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit FlatButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tessavel
