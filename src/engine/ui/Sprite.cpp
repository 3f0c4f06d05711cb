#include "engine/ui/Sprite.h"

#include "engine/qt/NodeState.h"
#include "engine/qt/SpriteItem.h"
#include "engine/qt/SpriteLibrary.h"

namespace orvale {

const SpriteInfo* Sprite::Find(std::string_view name) { return SpriteLibrary::Find(name); }

bool Sprite::AddImage(std::string_view name, std::string_view encoded) { return SpriteLibrary::Add(name, encoded); }

SpriteItem& Sprite::Item() const { return dynamic_cast<SpriteItem&>(*GetNode()->Item()); }

std::string Sprite::SpriteName() const { return Item().SpriteName().toStdString(); }
void Sprite::SetSprite(std::string_view name) { Item().SetSpriteName(ToQt(name)); }

Vec2 Sprite::NativeSize() const {
    const Vec2 size = Item().Info() ? Item().Info()->size : Vec2();
    return GetNode()->InWorld() ? size / ArtUnitsPerWorldUnit : size;
}

void Sprite::SetNativeSize() { GetNode()->SetSize(NativeSize()); }

Color Sprite::GetColor() const { return ToColor(Item().Tint()); }
void Sprite::SetColor(Color color) { Item().SetTint(ToQt(color)); }
bool Sprite::Grey() const { return Item().Grey(); }
void Sprite::SetGrey(bool grey) { Item().SetGrey(grey); }
float Sprite::Flash() const { return static_cast<float>(Item().Flash()); }
void Sprite::SetFlash(float amount) { Item().SetFlash(Clamp01(amount)); }
bool Sprite::FlipX() const { return Item().FlipX(); }
void Sprite::SetFlipX(bool flip) { Item().SetFlipX(flip); }
void Sprite::SetFlipY(bool flip) { Item().SetFlipY(flip); }
float Sprite::FillAmount() const { return static_cast<float>(Item().Fill()); }
void Sprite::SetFillAmount(float amount) { Item().SetFill(Clamp01(amount)); }

}  // namespace orvale
