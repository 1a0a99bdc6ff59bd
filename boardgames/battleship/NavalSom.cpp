// The battleship's sounds: resources of type "SOM", played from memory without waiting.
#include <QByteArray>

#include "boardgames/battleship/Naval.h"
#include "platform/Picture.h"
#include "platform/Services.h"

namespace naval {

void Naval::Som(const QString& nome) {
    if (!comSom_) return;
    try {
        bytesSom_ = plat::LoadResData(nome, QStringLiteral("SOM"));
        if (!plat::Current().sound->Play(bytesSom_)) comSom_ = false;
    } catch (const plat::Error&) {
        comSom_ = false;
    }
}

void Naval::PararSom() {
    if (comSom_) plat::Current().sound->Stop();
}

bool Naval::ComSom() const { return comSom_; }

}  // namespace naval
