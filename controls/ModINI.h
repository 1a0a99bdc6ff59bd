// One value of an INI file, read the way the desktop runtime's profile functions read it.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace ModINI {

// The value of chave in secao of the Windows-1252 file arquivo (names compared without case,
// surrounding blanks and one pair of quotes removed, at most 1023 characters); padrao, without its
// trailing blanks, when the file, the section or the key is missing. A key with an empty value gives "".
QString LerINI(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao);
// The same from the bytes of a file already read.
QString LerINIDeConteudo(QByteArrayView conteudo, const QString& secao, const QString& chave, const QString& padrao);

}  // namespace ModINI
