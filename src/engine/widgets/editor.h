#pragma once

#include "engine/display/text.h"

class QEvent;
class QVariant;
class QWidget;

namespace vl {

enum class EditPhase { Began, Editing, Submitted, Ended };
enum class Keyboard { Text, Number, Decimal, Email };

/// A real text editor, with caret, selection, paste and input methods, that is painted inside the tree.
class Editor : public Node {
public:
    struct Options {
        QSizeF size{400, 60};
        TextStyle style{.size = 28, .color = kBlack, .align = Align::Left};
        Color background = kWhite;
        QString text;
        QString placeholder;
        Keyboard keyboard = Keyboard::Text;
        bool readOnly = false;
    };

    ~Editor() override;

    virtual QString text() const = 0;

    /// Reports nothing, and puts the caret at the end.
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);
    void setTextColor(Color color);

    void focus();
    /// Gives up the keyboard if this editor has it.
    void blur();
    bool hasFocus() const;

    void setSize(QSizeF size) override;
    QRectF localBounds() const override { return centred(options_.size); }
    QString description() const override;

    /// Answers an input method; rectangles come in content coordinates.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const;

    /// "Submitted" comes only from a `TextField`, whose Return key it is.
    Signal<EditPhase> edited;

protected:
    Editor(Options options, std::unique_ptr<QWidget> widget);

    /// The last step of a constructor.
    void configure();
    const Options& options() const { return options_; }
    QWidget& widget() const { return *widget_; }

    virtual void replaceText(const QString& text) = 0;
    virtual void showPlaceholder(const QString& placeholder) = 0;
    virtual QWidget& pointerTarget() const { return *widget_; }
    virtual bool submitsOnReturn() const { return false; }

    void draw(Canvas& canvas) const override;

private:
    friend class Input;

    void focusChanged(bool hasFocus);
    void receive(QEvent& event);
    bool follow(const Touch& touch);

    Options options_;
    std::unique_ptr<QWidget> widget_;
};

/// One line.
class TextField : public Editor {
public:
    explicit TextField(Options options);

    QString text() const override;

protected:
    void replaceText(const QString& text) override;
    void showPlaceholder(const QString& placeholder) override;
    bool submitsOnReturn() const override { return true; }
};

/// Wrapped lines that scroll.
class TextBox : public Editor {
public:
    explicit TextBox(Options options);

    QString text() const override;

protected:
    void replaceText(const QString& text) override;
    void showPlaceholder(const QString& placeholder) override;
    QWidget& pointerTarget() const override;
    bool scrollByWheel(QPointF distance) override;
};

}  // namespace vl
