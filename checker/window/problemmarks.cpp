#include "problemmarks.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace tessavel::checker {

namespace {

QColor markColour(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QColor(0xD0, 0x00, 0x00);
    case Severity::Warning:
        return QColor(0xE0, 0x80, 0x00);
    case Severity::Note:
        return QColor(0x20, 0x60, 0xD0);
    }
    return {};
}

// A wave of 4 pixels' period and 2 pixels' height under x0..x1.
QPainterPath wave(qreal x0, qreal x1, qreal y)
{
    QPainterPath path(QPointF(x0, y));
    bool up = true;
    for (qreal x = x0 + 2; x < x1 + 2; x += 2) {
        path.lineTo(std::min(x, x1), up ? y - 2 : y);
        up = !up;
    }
    return path;
}

// Paints what the whole layer's area shows and lets every mouse event
// through to the editor below.
class MarkLayer final : public QWidget
{
public:
    MarkLayer(QWidget *viewport, std::function<void(QWidget *)> paint)
        : QWidget(viewport), m_paint(std::move(paint))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(viewport->rect());
    }

protected:
    void paintEvent(QPaintEvent *) override { m_paint(this); }

private:
    std::function<void(QWidget *)> m_paint;
};

} // namespace

ProblemMarks::ProblemMarks(QPlainTextEdit *editor)
    : QObject(editor), m_editor(editor), m_viewport(editor->viewport())
{
    m_layer = new MarkLayer(editor->viewport(), [this](QWidget *layer) { paintMarks(layer); });
    m_layer->hide();
    editor->viewport()->installEventFilter(this);
    connect(editor, &QPlainTextEdit::textChanged, this, &ProblemMarks::clear);
    // Scrolling and re-wrapping move the text under the layer.
    connect(editor, &QPlainTextEdit::updateRequest, m_layer, qOverload<>(&QWidget::update));
}

void ProblemMarks::show(const Problems &problems)
{
    m_marked.clear();
    const qsizetype end = m_editor->document()->characterCount() - 1;
    for (const Problem &problem : problems) {
        // A problem about the whole text (php skipped) has no text to mark.
        if (problem.length > 0 && problem.offset < end)
            m_marked.append(problem);
    }
    m_layer->setVisible(!m_marked.isEmpty());
    m_layer->raise();
    m_layer->update();
}

void ProblemMarks::clear()
{
    if (m_marked.isEmpty())
        return;
    m_marked.clear();
    m_layer->hide();
}

bool ProblemMarks::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport kept from the start, not asked of the editor: it still
    // sends events while the editor around it is being destroyed.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        m_layer->setGeometry(m_viewport->rect());
    return QObject::eventFilter(watched, event);
}

void ProblemMarks::paintMarks(QWidget *layer) const
{
    QPainter painter(layer);
    painter.setRenderHint(QPainter::Antialiasing);
    const int bottom = layer->height();
    const qsizetype last = m_editor->document()->characterCount() - 1;
    QTextCursor cursor(m_editor->document());
    for (const Problem &problem : m_marked) {
        QPen pen(markColour(problem.severity));
        pen.setWidthF(1.0);
        painter.setPen(pen);
        const int start = int(problem.offset);
        const int end = int(std::min(problem.offset + problem.length, last));
        // Walk the span one visual line at a time: the caret rectangle
        // tells where each character stands, wrapped lines included.
        cursor.setPosition(start);
        QRect from = m_editor->cursorRect(cursor);
        if (from.top() > bottom)
            continue;
        for (int pos = start + 1; pos <= end; ++pos) {
            cursor.setPosition(pos);
            const QRect at = m_editor->cursorRect(cursor);
            const bool lineEnds = at.top() != from.top() || pos == end;
            if (!lineEnds)
                continue;
            const int x1 = at.top() == from.top() ? at.left() : m_editor->viewport()->width();
            if (from.bottom() >= 0 && x1 > from.left())
                painter.drawPath(wave(from.left(), x1, from.bottom()));
            from = at;
            if (from.top() > bottom)
                break;
        }
    }
}

} // namespace tessavel::checker
