import QtQuick
import Orvale

PushButton { tone: "green" }
