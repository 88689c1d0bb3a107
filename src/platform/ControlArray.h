#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <type_traits>

namespace platform {

// A control array: controls of one type sharing a name, each known by its
// index ("TextNb(4)"), indices need not follow each other. A handler bound
// with `connect` runs for the event of any element, present or added later,
// with the element's index first:
//   TextPropos.connect(&TextBox::Click, this, &Accueil::TextPropos_Click);
//   TextNb.connect(&TextBox::KeyPress, this, [](int index, int &keyAscii) {...});
template <typename T>
class ControlArray {
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    // Creates element `index` in `parent`, named "Name(index)"; further
    // arguments go to the control's constructor after the parent.
    template <typename... ControlArgs>
    T *add(int index, QWidget *parent, ControlArgs &&...args)
    {
        T *control = new T(parent, std::forward<ControlArgs>(args)...);
        control->setObjectName(QStringLiteral("%1(%2)").arg(m_name).arg(index));
        m_elements[index] = control;
        for (const auto &bind : m_bindings)
            bind(control, index);
        return control;
    }

    // The element of that index, null when there is none.
    T *operator[](int index) const
    {
        const auto found = m_elements.find(index);
        return found == m_elements.end() ? nullptr : found->second.data();
    }

    const QString &name() const { return m_name; }
    // The indices of the elements, ascending.
    QList<int> indices() const
    {
        QList<int> list;
        for (const auto &[index, control] : m_elements)
            list << index;
        return list;
    }

    template <typename... Args, typename Receiver, typename Handler>
    void connect(void (T::*signal)(Args...), Receiver *receiver, Handler handler)
    {
        auto bind = [signal, receiver, handler](T *control, int index) {
            QObject::connect(control, signal, receiver, [receiver, handler, index](Args... args) {
                if constexpr (std::is_member_function_pointer_v<Handler>)
                    (receiver->*handler)(index, std::forward<Args>(args)...);
                else
                    handler(index, std::forward<Args>(args)...);
            });
        };
        for (const auto &[index, control] : m_elements) {
            if (control)
                bind(control.data(), index);
        }
        m_bindings.push_back(bind);
    }

private:
    QString m_name;
    std::map<int, QPointer<T>> m_elements;
    std::vector<std::function<void(T *, int)>> m_bindings;
};

} // namespace platform
