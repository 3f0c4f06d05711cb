import QtQuick
import Orvale

PushButton { tone: "red" }
