import QtQuick
import Orvale

Sprite {}
