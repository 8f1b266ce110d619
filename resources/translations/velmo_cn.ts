<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnalysisSettingsDlg</name>
    <message>
        <source>Analysis Settings</source>
        <translation>分析设置</translation>
    </message>
    <message>
        <source>Second Order &amp;Analysis</source>
        <translation>二阶分析(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Neglect Shear Deformations</source>
        <translation>忽略剪切变形(&amp;N)</translation>
    </message>
    <message>
        <source>Activate &amp;Self-Weight Load</source>
        <translation>激活自重荷载(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Check for Truss Nodes</source>
        <translation>检查桁架节点(&amp;C)</translation>
    </message>
    <message>
        <source>Node Snap:</source>
        <translation>节点捕捉:</translation>
    </message>
    <message>
        <source>Diagram Points:</source>
        <translation>图形点数:</translation>
    </message>
    <message>
        <source>Analysis is cancelled if a node displacement is larger than [m] </source>
        <translation>节点位移大于以下值时中止分析 [m] </translation>
    </message>
    <message>
        <source>or a rotation is larger than [rad] </source>
        <translation>或转角大于 [rad] </translation>
    </message>
    <message>
        <source>Matrix checks</source>
        <translation>矩阵检查</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ArcPage</name>
    <message>
        <source>Arc</source>
        <translation>圆弧</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>圆心:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>半径(&amp;R):</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>直径:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>起始角度:</translation>
    </message>
    <message>
        <source>End Angle:</source>
        <translation>终止角度:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ArrayDlg</name>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>环形</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>列数(&amp;C):</translation>
    </message>
    <message>
        <source>Column &amp;Distance:</source>
        <translation>列间距(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>行数(&amp;R):</translation>
    </message>
    <message>
        <source>Ro&amp;w Distance:</source>
        <translation>行间距(&amp;W):</translation>
    </message>
    <message>
        <source>Center Point:</source>
        <translation>中心点:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>An&amp;gle between Objects:</source>
        <translation>对象间夹角(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Number of Objects:</source>
        <translation>对象数目(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>BeamPropDlg</name>
    <message>
        <source>Frame Element</source>
        <translation>框架单元</translation>
    </message>
    <message>
        <source>&amp;Start Node Coordinates:</source>
        <translation>起始节点坐标(&amp;S):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>End &amp;Node Coordinates:</source>
        <translation>终节点坐标(&amp;N):</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>绝对(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>相对(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>极坐标(&amp;P)</translation>
    </message>
    <message>
        <source>Hinge Definition</source>
        <translation>铰接定义</translation>
    </message>
    <message>
        <source>Start Node:</source>
        <translation>起始节点:</translation>
    </message>
    <message>
        <source>End Node:</source>
        <translation>终节点:</translation>
    </message>
    <message>
        <source>&amp;Bending Moments:</source>
        <translation>弯矩(&amp;B):</translation>
    </message>
    <message>
        <source>A&amp;xial Forces:</source>
        <translation>轴力(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Shear Forces:</source>
        <translation>剪力(&amp;S):</translation>
    </message>
    <message>
        <source>Com&amp;p.-Only</source>
        <translation>仅受压(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Tension-Only</source>
        <translation>仅受拉(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Truss Element</source>
        <translation>桁架单元(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Results at</source>
        <translation>结果输出于(&amp;R)</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>个点</translation>
    </message>
    <message>
        <source>Additional Results at:</source>
        <translation>附加结果位置:</translation>
    </message>
    <message>
        <source>Elastic Foundation</source>
        <translation>弹性地基</translation>
    </message>
    <message>
        <source>Coefficient of Subgrade [kN/m3]:</source>
        <translation>地基系数 [kN/m3]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>BreakDlg</name>
    <message>
        <source>Break</source>
        <translation>打断</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>起点(&amp;F):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;To Point:</source>
        <translation>终点(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ChamferDlg</name>
    <message>
        <source>Chamfer</source>
        <translation>倒角</translation>
    </message>
    <message>
        <source>&amp;First Chamfer Distance:</source>
        <translation>第一个倒角距离(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Second Chamfer Distance:</source>
        <translation>第二个倒角距离(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CircleDlg</name>
    <message>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>&amp;Diameter [cm]:</source>
        <translation>直径(&amp;D) [cm]:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CirclePage</name>
    <message>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>圆心:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>半径(&amp;R):</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>直径:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>打印当前文档
打印</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>新建文档
新建</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>打开现有文档
打开</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>保存当前文档
保存</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>以新名称保存当前文档
另存为</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>更改打印机和打印选项
打印设置</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>显示整页
打印预览</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>打开此文档</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>退出应用程序；提示保存文档
退出</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>撤销上一步操作
撤销</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>剪切所选内容并放到剪贴板
剪切</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>插入剪贴板内容
粘贴</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>显示或隐藏工具栏
切换工具栏</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>显示或隐藏状态栏
切换状态栏</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>关于 Velmora(&amp;A)...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>显示程序信息、版本号和版权
关于</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation>插入...</translation>
    </message>
    <message>
        <source>Insert the drawing of another document
Insert</source>
        <translation>插入另一文档的图形
插入</translation>
    </message>
    <message>
        <source>DxfIn...</source>
        <translation>DXF 导入...</translation>
    </message>
    <message>
        <source>Import a dxf file
DxfIn</source>
        <translation>导入 DXF 文件
DXF 导入</translation>
    </message>
    <message>
        <source>DxfOut...</source>
        <translation>DXF 导出...</translation>
    </message>
    <message>
        <source>Export the drawing as a dxf file
DxfOut</source>
        <translation>将图形导出为 DXF 文件
DXF 导出</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>另存为 XML</translation>
    </message>
    <message>
        <source>Export the structural model as an XML file
Save as XML</source>
        <translation>将结构模型导出为 XML 文件
另存为 XML</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Quick Print</source>
        <translation>不经打印对话框直接打印当前文档
快速打印</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>打印设置(&amp;U)...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>页面设置...</translation>
    </message>
    <message>
        <source>Set the page layout, the scale and the title block
Page Setup</source>
        <translation>设置页面布局、比例和标题栏
页面设置</translation>
    </message>
    <message>
        <source>Project &amp;Information...</source>
        <translation>项目信息(&amp;I)...</translation>
    </message>
    <message>
        <source>Enter the texts of the title block and the report
Project Information</source>
        <translation>输入标题栏和计算书的文字
项目信息</translation>
    </message>
    <message>
        <source>&amp;Copy (Clipboard)</source>
        <translation>复制到剪贴板(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the picture of the drawing to the Clipboard
Copy</source>
        <translation>将图形的图像复制到剪贴板
复制</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>Edit the properties of the selected object
Edit</source>
        <translation>编辑所选对象的属性
编辑</translation>
    </message>
    <message>
        <source>Edit &amp;Properties...</source>
        <translation>编辑特性(&amp;P)...</translation>
    </message>
    <message>
        <source>Edit the layer and line properties of the selected objects
Edit Properties</source>
        <translation>编辑所选对象的图层和线条特性
编辑特性</translation>
    </message>
    <message>
        <source>Select and Edit...</source>
        <translation>选择并编辑...</translation>
    </message>
    <message>
        <source>Select an object of the drawing and edit it
Select and Edit</source>
        <translation>选择图形中的对象并编辑
选择并编辑</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the selected objects
Delete</source>
        <translation>删除所选对象
删除</translation>
    </message>
    <message>
        <source>E&amp;xplode</source>
        <translation>分解(&amp;X)</translation>
    </message>
    <message>
        <source>Break the selected objects into lines
Explode</source>
        <translation>将所选对象分解为直线
分解</translation>
    </message>
    <message>
        <source>Select One by One</source>
        <translation>逐个选择</translation>
    </message>
    <message>
        <source>Select objects one by one
Select One by One</source>
        <translation>逐个选择对象
逐个选择</translation>
    </message>
    <message>
        <source>Select with a Window</source>
        <translation>窗口选择</translation>
    </message>
    <message>
        <source>Select objects within or crossing a window
Select with a window</source>
        <translation>选择窗口内或与窗口相交的对象
窗口选择</translation>
    </message>
    <message>
        <source>Window Selection Mode</source>
        <translation>窗口选择模式</translation>
    </message>
    <message>
        <source>Toggle window selection mode: within or crossing
Window Selection Mode</source>
        <translation>切换窗口选择模式：窗口内或相交
窗口选择模式</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>Drag the selected objects with the mouse
Drag</source>
        <translation>用鼠标拖动所选对象
拖动</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Select every object of the drawing
Select All</source>
        <translation>选择图形中的所有对象
全选</translation>
    </message>
    <message>
        <source>Deselec&amp;t All</source>
        <translation>全部取消选择(&amp;T)</translation>
    </message>
    <message>
        <source>Deselect every object
Deselect All</source>
        <translation>取消选择所有对象
全部取消选择</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>反向选择(&amp;I)</translation>
    </message>
    <message>
        <source>Select the unselected objects and deselect the others
Invert Selection</source>
        <translation>选择未选中的对象并取消选择其他对象
反向选择</translation>
    </message>
    <message>
        <source>Select all &amp;Frame Elements</source>
        <translation>选择所有框架单元(&amp;F)</translation>
    </message>
    <message>
        <source>Select every frame element
Select Frame Elements</source>
        <translation>选择所有框架单元
选择框架单元</translation>
    </message>
    <message>
        <source>&amp;Move...</source>
        <translation>移动(&amp;M)...</translation>
    </message>
    <message>
        <source>Move the selected objects
Move</source>
        <translation>移动所选对象
移动</translation>
    </message>
    <message>
        <source>&amp;Copy...</source>
        <translation>复制(&amp;C)...</translation>
    </message>
    <message>
        <source>Copy the selected objects
Copy Objects</source>
        <translation>复制所选对象
复制对象</translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation>旋转(&amp;R)...</translation>
    </message>
    <message>
        <source>Rotate the selected objects
Rotate</source>
        <translation>旋转所选对象
旋转</translation>
    </message>
    <message>
        <source>&amp;Scale...</source>
        <translation>比例缩放(&amp;S)...</translation>
    </message>
    <message>
        <source>Scale the selected objects
Scale</source>
        <translation>比例缩放所选对象
比例缩放</translation>
    </message>
    <message>
        <source>M&amp;irror...</source>
        <translation>镜像(&amp;I)...</translation>
    </message>
    <message>
        <source>Mirror the selected objects
Mirror</source>
        <translation>镜像所选对象
镜像</translation>
    </message>
    <message>
        <source>Offset...</source>
        <translation>偏移...</translation>
    </message>
    <message>
        <source>Draw a parallel copy of the selected object
Offset</source>
        <translation>绘制所选对象的平行副本
偏移</translation>
    </message>
    <message>
        <source>Array...</source>
        <translation>阵列...</translation>
    </message>
    <message>
        <source>Copy the selected objects in rows and columns or around a centre
Array</source>
        <translation>按行列或绕中心复制所选对象
阵列</translation>
    </message>
    <message>
        <source>&amp;Break...</source>
        <translation>打断(&amp;B)...</translation>
    </message>
    <message>
        <source>Break the selected object between two points
Break</source>
        <translation>在两点之间打断所选对象
打断</translation>
    </message>
    <message>
        <source>&amp;Extend</source>
        <translation>延伸(&amp;E)</translation>
    </message>
    <message>
        <source>Extend the first picked object to the second
Extend</source>
        <translation>将第一个拾取的对象延伸到第二个
延伸</translation>
    </message>
    <message>
        <source>&amp;Trim</source>
        <translation>修剪(&amp;T)</translation>
    </message>
    <message>
        <source>Trim the second picked object at the first
Trim</source>
        <translation>在第一个拾取的对象处修剪第二个
修剪</translation>
    </message>
    <message>
        <source>Chamfer...</source>
        <translation>倒角...</translation>
    </message>
    <message>
        <source>Join two lines with a chamfer
Chamfer</source>
        <translation>用倒角连接两条直线
倒角</translation>
    </message>
    <message>
        <source>&amp;Fillet...</source>
        <translation>圆角(&amp;F)...</translation>
    </message>
    <message>
        <source>Join two lines with an arc
Fillet</source>
        <translation>用圆弧连接两条直线
圆角</translation>
    </message>
    <message>
        <source>&amp;Measure Distance...</source>
        <translation>测量距离(&amp;M)...</translation>
    </message>
    <message>
        <source>Measure the distance and angle between two points
Measure</source>
        <translation>测量两点之间的距离和角度
测量</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左对齐(&amp;L)</translation>
    </message>
    <message>
        <source>Align the selected texts on the left
Align Left</source>
        <translation>将所选文字左对齐
左对齐</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>底端对齐(&amp;B)</translation>
    </message>
    <message>
        <source>Align the selected texts at the bottom
Align Bottom</source>
        <translation>将所选文字底端对齐
底端对齐</translation>
    </message>
    <message>
        <source>&amp;Centered Text </source>
        <translation>文字居中(&amp;C) </translation>
    </message>
    <message>
        <source>Put the text of the selected dimensions back on the dimension line
Centered Text</source>
        <translation>将所选标注的文字放回尺寸线上
文字居中</translation>
    </message>
    <message>
        <source>&amp;Automatic Text</source>
        <translation>自动文字(&amp;A)</translation>
    </message>
    <message>
        <source>Show the measured value of the selected dimensions
Automatic Text</source>
        <translation>显示所选标注的测量值
自动文字</translation>
    </message>
    <message>
        <source>&amp;Line...</source>
        <translation>直线(&amp;L)...</translation>
    </message>
    <message>
        <source>Draw lines
Line</source>
        <translation>绘制直线
直线</translation>
    </message>
    <message>
        <source>Polyline...</source>
        <translation>多段线...</translation>
    </message>
    <message>
        <source>Draw a polyline
Polyline</source>
        <translation>绘制多段线
多段线</translation>
    </message>
    <message>
        <source>&amp;Point...</source>
        <translation>点(&amp;P)...</translation>
    </message>
    <message>
        <source>Draw points
Point</source>
        <translation>绘制点
点</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>文字(&amp;T)...</translation>
    </message>
    <message>
        <source>Write a text
Text</source>
        <translation>书写文字
文字</translation>
    </message>
    <message>
        <source>&amp;Circle...</source>
        <translation>圆(&amp;C)...</translation>
    </message>
    <message>
        <source>Draw circles
Circle</source>
        <translation>绘制圆
圆</translation>
    </message>
    <message>
        <source>&amp;Arc...</source>
        <translation>圆弧(&amp;A)...</translation>
    </message>
    <message>
        <source>Draw arcs
Arc</source>
        <translation>绘制圆弧
圆弧</translation>
    </message>
    <message>
        <source>Linear &amp;Dimension...</source>
        <translation>线性标注(&amp;D)...</translation>
    </message>
    <message>
        <source>Dimension a distance
Linear Dimension</source>
        <translation>标注距离
线性标注</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>矩形(&amp;R)...</translation>
    </message>
    <message>
        <source>Draw rectangles
Rectangle</source>
        <translation>绘制矩形
矩形</translation>
    </message>
    <message>
        <source>&amp;Graph...</source>
        <translation>图表(&amp;G)...</translation>
    </message>
    <message>
        <source>Create a graph
Graph</source>
        <translation>创建图表
图表</translation>
    </message>
    <message>
        <source>Automatic Dimension</source>
        <translation>自动标注</translation>
    </message>
    <message>
        <source>Dimension the frame automatically
Automatic Dimension</source>
        <translation>自动标注结构
自动标注</translation>
    </message>
    <message>
        <source>Show or hide the file toolbar
File Toolbar</source>
        <translation>显示或隐藏文件工具栏
文件工具栏</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>绘图(&amp;D)</translation>
    </message>
    <message>
        <source>Show or hide the draw toolbar
Draw Toolbar</source>
        <translation>显示或隐藏绘图工具栏
绘图工具栏</translation>
    </message>
    <message>
        <source>Drawing &amp;Aids</source>
        <translation>绘图辅助(&amp;A)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the drawing aids
Drawing Aids Toolbar</source>
        <translation>显示或隐藏绘图辅助工具栏
绘图辅助工具栏</translation>
    </message>
    <message>
        <source>Show or hide the edit toolbar
Edit Toolbar</source>
        <translation>显示或隐藏编辑工具栏
编辑工具栏</translation>
    </message>
    <message>
        <source>Extended Edit</source>
        <translation>扩展编辑</translation>
    </message>
    <message>
        <source>Show or hide the extended edit toolbar
Extended Edit Toolbar</source>
        <translation>显示或隐藏扩展编辑工具栏
扩展编辑工具栏</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
    <message>
        <source>Show or hide the zoom toolbar and the zoom bar
Zoom Toolbar</source>
        <translation>显示或隐藏缩放工具栏和缩放栏
缩放工具栏</translation>
    </message>
    <message>
        <source>&amp;Current Properties</source>
        <translation>当前特性(&amp;C)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the current properties
Properties Toolbar</source>
        <translation>显示或隐藏当前特性工具栏
特性工具栏</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>模型(&amp;M)</translation>
    </message>
    <message>
        <source>Show or hide the structural model toolbar
Model Toolbar</source>
        <translation>显示或隐藏结构模型工具栏
模型工具栏</translation>
    </message>
    <message>
        <source>Dialog Bar</source>
        <translation>结果栏</translation>
    </message>
    <message>
        <source>Show or hide the result bar
Result Bar</source>
        <translation>显示或隐藏结果栏
结果栏</translation>
    </message>
    <message>
        <source>Structural Analysis</source>
        <translation>结构分析</translation>
    </message>
    <message>
        <source>Show the bars for structural analysis
Structural Analysis</source>
        <translation>显示结构分析用的工具栏
结构分析</translation>
    </message>
    <message>
        <source>ISO Drawings</source>
        <translation>ISO 图纸</translation>
    </message>
    <message>
        <source>Show the bars for drawing
ISO Drawings</source>
        <translation>显示绘图用的工具栏
ISO 图纸</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;A)</translation>
    </message>
    <message>
        <source>Show the whole drawing
Zoom All</source>
        <translation>显示整个图形
全部缩放</translation>
    </message>
    <message>
        <source>Extents</source>
        <translation>图形界限</translation>
    </message>
    <message>
        <source>Show the drawing limits
Zoom Extents</source>
        <translation>显示图形界限
界限缩放</translation>
    </message>
    <message>
        <source>&amp;Enlarge</source>
        <translation>放大(&amp;E)</translation>
    </message>
    <message>
        <source>Enlarge the drawing
Enlarge</source>
        <translation>放大图形
放大</translation>
    </message>
    <message>
        <source>&amp;Shrink</source>
        <translation>缩小(&amp;S)</translation>
    </message>
    <message>
        <source>Shrink the drawing
Shrink</source>
        <translation>缩小图形
缩小</translation>
    </message>
    <message>
        <source>to &amp;Scale</source>
        <translation>按比例(&amp;S)</translation>
    </message>
    <message>
        <source>Show the drawing at a scale
Zoom to Scale</source>
        <translation>按比例显示图形
按比例缩放</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Zoom into a window
Zoom Window</source>
        <translation>缩放到窗口
窗口缩放</translation>
    </message>
    <message>
        <source>&amp;Dynamic</source>
        <translation>动态(&amp;D)</translation>
    </message>
    <message>
        <source>Zoom with a moving window
Dynamic Zoom</source>
        <translation>用移动窗口缩放
动态缩放</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>Go back to the zoom before the last one
Zoom Previous</source>
        <translation>返回上一次缩放之前的视图
上一个视图</translation>
    </message>
    <message>
        <source>&amp;Redraw</source>
        <translation>重画(&amp;R)</translation>
    </message>
    <message>
        <source>Redraw the drawing
Redraw</source>
        <translation>重画图形
重画</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>渲染</translation>
    </message>
    <message>
        <source>Displays a rendered model
Render</source>
        <translation>显示渲染模型
渲染</translation>
    </message>
    <message>
        <source>Model View
Model View</source>
        <translation>模型视图
模型视图</translation>
    </message>
    <message>
        <source>&amp;VRML</source>
        <translation>VRML(&amp;V)</translation>
    </message>
    <message>
        <source>Show the frame in the VRML viewer
VRML</source>
        <translation>在 VRML 查看器中显示结构
VRML</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>展开图(&amp;D)</translation>
    </message>
    <message>
        <source>Show or hide the development of a chain of elements
Development</source>
        <translation>显示或隐藏单元链的展开图
展开图</translation>
    </message>
    <message>
        <source>Development...</source>
        <translation>展开图...</translation>
    </message>
    <message>
        <source>Choose the elements and results of the development
Development Settings</source>
        <translation>选择展开图的单元和结果
展开图设置</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>栅格</translation>
    </message>
    <message>
        <source>Grid: On/Off
Grid</source>
        <translation>栅格：开/关
栅格</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>射线</translation>
    </message>
    <message>
        <source>Use rays to draw the grid
Rays</source>
        <translation>用射线绘制栅格
射线</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>捕捉</translation>
    </message>
    <message>
        <source>Snap: On/Off
Snap</source>
        <translation>捕捉：开/关
捕捉</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>捕捉夹点</translation>
    </message>
    <message>
        <source>Snap to Grips: On/Off
Snap to Grips</source>
        <translation>捕捉夹点：开/关
捕捉夹点</translation>
    </message>
    <message>
        <source>&amp;Endpoint</source>
        <translation>端点(&amp;E)</translation>
    </message>
    <message>
        <source>Snap to endpoint
Endpoint</source>
        <translation>捕捉端点
端点</translation>
    </message>
    <message>
        <source>&amp;Midpoint</source>
        <translation>中点(&amp;M)</translation>
    </message>
    <message>
        <source>Snap to midpoint
Midpoint</source>
        <translation>捕捉中点
中点</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>圆心(&amp;C)</translation>
    </message>
    <message>
        <source>Snap to center
Center</source>
        <translation>捕捉圆心
圆心</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>节点(&amp;N)</translation>
    </message>
    <message>
        <source>Snap to node
Snap Node</source>
        <translation>捕捉节点
捕捉节点</translation>
    </message>
    <message>
        <source>&amp;Quadrant</source>
        <translation>象限点(&amp;Q)</translation>
    </message>
    <message>
        <source>Snap to quadrant+
Quadrant+</source>
        <translation>捕捉象限点
象限点+</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>交点(&amp;I)</translation>
    </message>
    <message>
        <source>Snap to intersection
Intersection</source>
        <translation>捕捉交点
交点</translation>
    </message>
    <message>
        <source>In&amp;sertion Point</source>
        <translation>插入点(&amp;S)</translation>
    </message>
    <message>
        <source>Snap to insertion point
Insertion Point</source>
        <translation>捕捉插入点
插入点</translation>
    </message>
    <message>
        <source>&amp;Perpendicular</source>
        <translation>垂足(&amp;P)</translation>
    </message>
    <message>
        <source>Snap perpendicular
Perpendicular</source>
        <translation>捕捉垂足
垂足</translation>
    </message>
    <message>
        <source>&amp;Tangent</source>
        <translation>切点(&amp;T)</translation>
    </message>
    <message>
        <source>Snap to tangent
Tangent</source>
        <translation>捕捉切点
切点</translation>
    </message>
    <message>
        <source>Ne&amp;arest</source>
        <translation>最近点(&amp;A)</translation>
    </message>
    <message>
        <source>Snap to nearest point
Nearest</source>
        <translation>捕捉最近点
最近点</translation>
    </message>
    <message>
        <source>&amp;User Coordinate System...</source>
        <translation>用户坐标系(&amp;U)...</translation>
    </message>
    <message>
        <source>Set the user coordinate system
UCS</source>
        <translation>设置用户坐标系
UCS</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Set origin of drawing
Origin</source>
        <translation>设置图形原点
原点</translation>
    </message>
    <message>
        <source>&amp;Layer...</source>
        <translation>图层(&amp;L)...</translation>
    </message>
    <message>
        <source>Manage the layers
Layer</source>
        <translation>管理图层
图层</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>颜色...</translation>
    </message>
    <message>
        <source>Choose the current colour
Color</source>
        <translation>选择当前颜色
颜色</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>颜色随层(&amp;B)</translation>
    </message>
    <message>
        <source>Draw in the colour of the layer
Color BYLAYER</source>
        <translation>使用图层的颜色绘制
颜色随层</translation>
    </message>
    <message>
        <source>Line Type...</source>
        <translation>线型...</translation>
    </message>
    <message>
        <source>Choose the current line type
Line Type</source>
        <translation>选择当前线型
线型</translation>
    </message>
    <message>
        <source>Line Thickness...</source>
        <translation>线宽...</translation>
    </message>
    <message>
        <source>Choose the current line thickness
Line Thickness</source>
        <translation>选择当前线宽
线宽</translation>
    </message>
    <message>
        <source>Text &amp;Style...</source>
        <translation>文字样式(&amp;S)...</translation>
    </message>
    <message>
        <source>Manage the text styles
Text Style</source>
        <translation>管理文字样式
文字样式</translation>
    </message>
    <message>
        <source>Dimension Style...</source>
        <translation>标注样式...</translation>
    </message>
    <message>
        <source>Manage the dimension styles
Dimension Style</source>
        <translation>管理标注样式
标注样式</translation>
    </message>
    <message>
        <source>&amp;Sizes...</source>
        <translation>尺寸(&amp;S)...</translation>
    </message>
    <message>
        <source>Set the point size and the line-type factor
Sizes</source>
        <translation>设置点的大小和线型比例
尺寸</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Background Color
Choose Background Color</source>
        <translation>背景颜色
选择背景颜色</translation>
    </message>
    <message>
        <source>&amp;Frame Elements...</source>
        <translation>框架单元(&amp;F)...</translation>
    </message>
    <message>
        <source>Enter and edit frame elements
Frame Elements</source>
        <translation>输入和编辑框架单元
框架单元</translation>
    </message>
    <message>
        <source>&amp;Supports...</source>
        <translation>支座(&amp;S)...</translation>
    </message>
    <message>
        <source>Enter and edit supports
Supports</source>
        <translation>输入和编辑支座
支座</translation>
    </message>
    <message>
        <source>Load Cases...</source>
        <translation>荷载工况...</translation>
    </message>
    <message>
        <source>Manage the load cases
Load Cases</source>
        <translation>管理荷载工况
荷载工况</translation>
    </message>
    <message>
        <source>&amp;Node Loads...</source>
        <translation>节点荷载(&amp;N)...</translation>
    </message>
    <message>
        <source>Enter node loads and settlements
Node Loads</source>
        <translation>输入节点荷载和沉降
节点荷载</translation>
    </message>
    <message>
        <source>&amp;Concentrated Loads...</source>
        <translation>集中荷载(&amp;C)...</translation>
    </message>
    <message>
        <source>Enter concentrated loads on elements
Concentrated Loads</source>
        <translation>输入单元上的集中荷载
集中荷载</translation>
    </message>
    <message>
        <source>&amp;Distributed Loads...</source>
        <translation>分布荷载(&amp;D)...</translation>
    </message>
    <message>
        <source>Enter distributed loads on elements
Distributed Loads</source>
        <translation>输入单元上的分布荷载
分布荷载</translation>
    </message>
    <message>
        <source>&amp;Temperature Loads...</source>
        <translation>温度荷载(&amp;T)...</translation>
    </message>
    <message>
        <source>Enter temperature loads on elements
Temperature Loads</source>
        <translation>输入单元上的温度荷载
温度荷载</translation>
    </message>
    <message>
        <source>&amp;Imperfections...</source>
        <translation>初始缺陷(&amp;I)...</translation>
    </message>
    <message>
        <source>Enter imperfections of elements
Imperfections</source>
        <translation>输入单元的初始缺陷
初始缺陷</translation>
    </message>
    <message>
        <source>Load Combinations...</source>
        <translation>荷载组合...</translation>
    </message>
    <message>
        <source>Manage the load combinations
Load Combinations</source>
        <translation>管理荷载组合
荷载组合</translation>
    </message>
    <message>
        <source>Structural Response...</source>
        <translation>结构响应...</translation>
    </message>
    <message>
        <source>Calculate and show the structural response
Structural Response</source>
        <translation>计算并显示结构响应
结构响应</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>Analyse the frame and build the result diagrams
Calculate</source>
        <translation>分析结构并生成结果图
计算</translation>
    </message>
    <message>
        <source>Discard the results
Discard Results</source>
        <translation>放弃结果
放弃结果</translation>
    </message>
    <message>
        <source>Delete Results</source>
        <translation>删除结果</translation>
    </message>
    <message>
        <source>Delete the results and their diagrams
Delete Results</source>
        <translation>删除结果及其图表
删除结果</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>计算书(&amp;R)</translation>
    </message>
    <message>
        <source>Write the calculation report and show it
Report</source>
        <translation>生成计算书并显示
计算书</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>计算书设置(&amp;R)...</translation>
    </message>
    <message>
        <source>Choose the contents and the format of the report
Report Settings</source>
        <translation>选择计算书的内容和格式
计算书设置</translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation>结果文本(&amp;P)</translation>
    </message>
    <message>
        <source>Displays protocol / results in text format
Protocol</source>
        <translation>以文本格式显示结果记录
结果文本</translation>
    </message>
    <message>
        <source>Create Layers</source>
        <translation>创建图层</translation>
    </message>
    <message>
        <source>Create layers for Velmora
Velmora Layers</source>
        <translation>创建 Velmora 所用的图层
Velmora 图层</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>视图(&amp;V)...</translation>
    </message>
    <message>
        <source>Set the display options of the view
View Settings</source>
        <translation>设置视图的显示选项
视图设置</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>图形...</translation>
    </message>
    <message>
        <source>Set the display of the structural drawing
Drawing Settings</source>
        <translation>设置结构图的显示
图形设置</translation>
    </message>
    <message>
        <source>Grid, Snap, and Grip Settings
Settings</source>
        <translation>栅格、捕捉和夹点设置
设置</translation>
    </message>
    <message>
        <source>Files...</source>
        <translation>文件...</translation>
    </message>
    <message>
        <source>Set the data files and the viewer programs
File Settings</source>
        <translation>设置数据文件和查看程序
文件设置</translation>
    </message>
    <message>
        <source>&amp;Analysis...</source>
        <translation>分析(&amp;A)...</translation>
    </message>
    <message>
        <source>Set the options of the analysis
Analysis Settings</source>
        <translation>设置分析选项
分析设置</translation>
    </message>
    <message>
        <source>&amp;Design...</source>
        <translation>设计(&amp;D)...</translation>
    </message>
    <message>
        <source>Set the design code and its factors
Design Settings</source>
        <translation>设置设计规范及其系数
设计设置</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Restart the program in German
German</source>
        <translation>以德语重新启动程序
德语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Restart the program in English
English</source>
        <translation>以英语重新启动程序
英语</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>塞尔维亚语</translation>
    </message>
    <message>
        <source>Restart the program in Serbian
Serbian</source>
        <translation>以塞尔维亚语重新启动程序
塞尔维亚语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Restart the program in Chinese
Chinese</source>
        <translation>以中文重新启动程序
中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Restart the program in Italian
Italian</source>
        <translation>以意大利语重新启动程序
意大利语</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Show the help of the program
Help Contents</source>
        <translation>显示程序的帮助
帮助目录</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>切换到下一个窗格
下一窗格</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>导入 / 导出</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>选择(&amp;T)</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>文字(&amp;X)</translation>
    </message>
    <message>
        <source>Dime&amp;nsion</source>
        <translation>标注(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Object &amp;Snap</source>
        <translation>对象捕捉(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>特性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Structure</source>
        <translation>结构(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignDlg</name>
    <message>
        <source>Capacity of Rectangular Concrete Section</source>
        <translation>矩形混凝土截面承载力</translation>
    </message>
    <message>
        <source>b [cm]:</source>
        <translation>b [cm]:</translation>
    </message>
    <message>
        <source>d1 [cm]:</source>
        <translation>d1 [cm]:</translation>
    </message>
    <message>
        <source>d2 [cm]:</source>
        <translation>d2 [cm]:</translation>
    </message>
    <message>
        <source>zs1 [cm]:</source>
        <translation>zs1 [cm]:</translation>
    </message>
    <message>
        <source>zs2 [cm]:</source>
        <translation>zs2 [cm]:</translation>
    </message>
    <message>
        <source>Concrete:</source>
        <translation>混凝土:</translation>
    </message>
    <message>
        <source>Nd:</source>
        <translation>Nd:</translation>
    </message>
    <message>
        <source>Md:</source>
        <translation>Md:</translation>
    </message>
    <message>
        <source>As1 [cm2]:</source>
        <translation>As1 [cm2]:</translation>
    </message>
    <message>
        <source>As2 [cm2]:</source>
        <translation>As2 [cm2]:</translation>
    </message>
    <message>
        <source>As,tot [cm2]:</source>
        <translation>As,tot [cm2]:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignTDlg</name>
    <message>
        <source>Capacity of Concrete T-Section</source>
        <translation>混凝土T形截面承载力</translation>
    </message>
    <message>
        <source>&amp;Depth:</source>
        <translation>高度(&amp;D):</translation>
    </message>
    <message>
        <source>Flange &amp;Width:</source>
        <translation>翼缘宽度(&amp;W):</translation>
    </message>
    <message>
        <source>Web Width:</source>
        <translation>腹板宽度:</translation>
    </message>
    <message>
        <source>Flange Depth:</source>
        <translation>翼缘厚度:</translation>
    </message>
    <message>
        <source>d1 [cm]:</source>
        <translation>d1 [cm]:</translation>
    </message>
    <message>
        <source>d2 [cm]:</source>
        <translation>d2 [cm]:</translation>
    </message>
    <message>
        <source>zs1 [cm]:</source>
        <translation>zs1 [cm]:</translation>
    </message>
    <message>
        <source>zs2 [cm]:</source>
        <translation>zs2 [cm]:</translation>
    </message>
    <message>
        <source>Concrete:</source>
        <translation>混凝土:</translation>
    </message>
    <message>
        <source>Nd:</source>
        <translation>Nd:</translation>
    </message>
    <message>
        <source>Md:</source>
        <translation>Md:</translation>
    </message>
    <message>
        <source>As1 [cm2]:</source>
        <translation>As1 [cm2]:</translation>
    </message>
    <message>
        <source>As2 [cm2]:</source>
        <translation>As2 [cm2]:</translation>
    </message>
    <message>
        <source>As,tot [cm2]:</source>
        <translation>As,tot [cm2]:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionDlg</name>
    <message>
        <source>Concrete Section</source>
        <translation>混凝土截面</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>矩形(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;T-Beam...</source>
        <translation>T形梁(&amp;T)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionRectDlg</name>
    <message>
        <source>Concrete Section    Rectangle</source>
        <translation>混凝土截面    矩形</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>高度 h(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Width b:</source>
        <translation>宽度 b(&amp;W):</translation>
    </message>
    <message>
        <source>d&amp;1:</source>
        <translation>d&amp;1:</translation>
    </message>
    <message>
        <source>d&amp;2:</source>
        <translation>d&amp;2:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Syy [cm3]:</source>
        <translation>Syy [cm3]:</translation>
    </message>
    <message>
        <source>&amp;Beam Design</source>
        <translation>梁设计(&amp;B)</translation>
    </message>
    <message>
        <source>Column Design As1=As2</source>
        <translation>柱设计 As1=As2</translation>
    </message>
    <message>
        <source>&amp;Model Column</source>
        <translation>模型柱(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Sway (unbraced)</source>
        <translation>有侧移（无支撑）(&amp;S)</translation>
    </message>
    <message>
        <source>Capacity...</source>
        <translation>承载力...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionTBeam</name>
    <message>
        <source>Concrete Section   T-Beam</source>
        <translation>混凝土截面   T形梁</translation>
    </message>
    <message>
        <source>Flange &amp;Width b_eff:</source>
        <translation>翼缘宽度 b_eff(&amp;W):</translation>
    </message>
    <message>
        <source>Web Width b_w:</source>
        <translation>腹板宽度 b_w:</translation>
    </message>
    <message>
        <source>Flange Height h_f:</source>
        <translation>翼缘厚度 h_f:</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>高度 h(&amp;H):</translation>
    </message>
    <message>
        <source>d&amp;1:</source>
        <translation>d&amp;1:</translation>
    </message>
    <message>
        <source>d&amp;2:</source>
        <translation>d&amp;2:</translation>
    </message>
    <message>
        <source>zs:</source>
        <translation>zs:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Syy [cm3]:</source>
        <translation>Syy [cm3]:</translation>
    </message>
    <message>
        <source>Capacity...</source>
        <translation>承载力...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CopyDlg</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move Copies:</source>
        <translation>移动副本:</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>起点(&amp;F):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;To Point:</source>
        <translation>终点(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>请输入一个数字。</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>请输入 %1 和 %2 之间的数字。</translation>
    </message>
    <message>
        <source>Please enter a whole number.</source>
        <translation>请输入一个整数。</translation>
    </message>
    <message>
        <source>Please enter a whole number between %1 and %2.</source>
        <translation>请输入 %1 和 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>请输入不超过 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>DesignSettings</name>
    <message>
        <source>Design Settings</source>
        <translation>设计设置</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>包络</translation>
    </message>
    <message>
        <source>Using Defined Load Combinations</source>
        <translation>使用定义的荷载组合</translation>
    </message>
    <message>
        <source>Using Load Cases (Continuous Beam Mode)</source>
        <translation>使用荷载工况(连续梁模式)</translation>
    </message>
    <message>
        <source>Check for Static Equilibrium</source>
        <translation>检查静力平衡</translation>
    </message>
    <message>
        <source>Partial Safety Factors</source>
        <translation>分项系数</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,sup:</source>
        <translation>永久作用
 γ G,sup(&amp;G):</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,inf:</source>
        <translation>永久作用
 γ G,inf(&amp;G):</translation>
    </message>
    <message>
        <source>permanent action
 γ G,sup:</source>
        <translation>永久作用
 γ G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,inf:</source>
        <translation>永久作用
 γ G,inf:</translation>
    </message>
    <message>
        <source>imposed action
 γ &amp;Q:</source>
        <translation>可变作用
 γ Q(&amp;Q):</translation>
    </message>
    <message>
        <source> ψ 0:</source>
        <translation> ψ 0:</translation>
    </message>
    <message>
        <source>wind action
 γ &amp;W:</source>
        <translation>风作用
 γ W(&amp;W):</translation>
    </message>
    <message>
        <source>snow action
 γ &amp;S:</source>
        <translation>雪作用
 γ S(&amp;S):</translation>
    </message>
    <message>
        <source>temperature action
 γ &amp;T:</source>
        <translation>温度作用
 γ T(&amp;T):</translation>
    </message>
    <message>
        <source>settlement
 γ St:</source>
        <translation>沉降
 γ St:</translation>
    </message>
    <message>
        <source>accidental action
 γ &amp;A:</source>
        <translation>偶然作用
 γ A(&amp;A):</translation>
    </message>
    <message>
        <source>other action
 γ O:</source>
        <translation>其他作用
 γ O:</translation>
    </message>
    <message>
        <source>quasi-permanent coefficient psi&amp;2:</source>
        <translation>准永久值系数 psi&amp;2:</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>木材</translation>
    </message>
    <message>
        <source>kmod</source>
        <translation>kmod</translation>
    </message>
    <message>
        <source>permanent:</source>
        <translation>永久:</translation>
    </message>
    <message>
        <source>medium-term (imposed):</source>
        <translation>中期(可变):</translation>
    </message>
    <message>
        <source>short-term (wind, snow):</source>
        <translation>短期(风、雪):</translation>
    </message>
    <message>
        <source>γ &amp;Mt:</source>
        <translation>γ &amp;Mt:</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>钢</translation>
    </message>
    <message>
        <source>Elastic-Elastic</source>
        <translation>弹性-弹性</translation>
    </message>
    <message>
        <source>Elastic-Plastic</source>
        <translation>弹性-塑性</translation>
    </message>
    <message>
        <source>γ Ms:</source>
        <translation>γ Ms:</translation>
    </message>
    <message>
        <source>Design Code</source>
        <translation>设计规范</translation>
    </message>
    <message>
        <source>Eurocode</source>
        <translation>欧洲规范</translation>
    </message>
    <message>
        <source>DIN</source>
        <translation>DIN</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>钢筋混凝土</translation>
    </message>
    <message>
        <source>support and partial fixity reinforcement</source>
        <translation>支座及部分固结配筋</translation>
    </message>
    <message>
        <source>minimum reinforcement percentage</source>
        <translation>最小配筋率</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>保存为默认值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DevelopmentDlg</name>
    <message>
        <source>Development</source>
        <translation>展开图</translation>
    </message>
    <message>
        <source>All &amp;Frame Elements:</source>
        <translation>所有框架单元(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Development&apos;s Frame Elements:</source>
        <translation>展开图的框架单元(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Add --&gt;</source>
        <translation>添加(&amp;A) --&gt;</translation>
    </message>
    <message>
        <source>&lt;-- &amp;Remove</source>
        <translation>&lt;-- 移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Nx</source>
        <translation>&amp;Nx</translation>
    </message>
    <message>
        <source>&amp;Vz</source>
        <translation>&amp;Vz</translation>
    </message>
    <message>
        <source>&amp;Myy</source>
        <translation>&amp;Myy</translation>
    </message>
    <message>
        <source>d&amp;x</source>
        <translation>d&amp;x</translation>
    </message>
    <message>
        <source>d&amp;z</source>
        <translation>d&amp;z</translation>
    </message>
    <message>
        <source>φ&amp;yy</source>
        <translation>φ&amp;yy</translation>
    </message>
    <message>
        <source>Normal + Bending &amp;Stress or As</source>
        <translation>轴向+弯曲应力或 As(&amp;S)</translation>
    </message>
    <message>
        <source>Shear Stress or asw</source>
        <translation>剪应力或 asw</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>荷载工况或荷载组合:</translation>
    </message>
    <message>
        <source>Diagram Scale</source>
        <translation>图形比例</translation>
    </message>
    <message>
        <source>[mm/100 units]:</source>
        <translation>[mm/100 单位]:</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>小数位数:</translation>
    </message>
    <message>
        <source>Vertical Distance Between Diagrams [m]:</source>
        <translation>图形垂直间距 [m]:</translation>
    </message>
    <message>
        <source>Horizontal Distance Between Diagrams [m]:</source>
        <translation>图形水平间距 [m]:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DimStyleDlg</name>
    <message>
        <source>Dimension Style</source>
        <translation>标注样式</translation>
    </message>
    <message>
        <source>Current Dimension Style:</source>
        <translation>当前标注样式:</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>新建(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DispOptionDlg</name>
    <message>
        <source>View Settings</source>
        <translation>视图设置</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Display GCS Icon</source>
        <translation>显示 WCS 图标</translation>
    </message>
    <message>
        <source>GCS Color...</source>
        <translation>WCS 颜色...</translation>
    </message>
    <message>
        <source>Display UCS Icon</source>
        <translation>显示 UCS 图标</translation>
    </message>
    <message>
        <source>UCS Color...</source>
        <translation>UCS 颜色...</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>栅格(&amp;G)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>射线</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>颜色...</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>间距 (x / z):</translation>
    </message>
    <message>
        <source>Cross Size:</source>
        <translation>十字大小:</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>捕捉(&amp;N)</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>捕捉夹点</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>夹点(&amp;P)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>最大距离:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>打印比例</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Zoom Adjustment:</source>
        <translation>缩放调整:</translation>
    </message>
    <message>
        <source>Circle Vertices:</source>
        <translation>圆的顶点数:</translation>
    </message>
    <message>
        <source>View Color...</source>
        <translation>视图颜色...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DistributedLoadPage</name>
    <message>
        <source>Distributed Load</source>
        <translation>分布荷载</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>框架单元(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Full Element Length</source>
        <translation>整个单元长度(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Distance from Start Node [m]:</source>
        <translation>距起始节点距离(&amp;D) [m]:</translation>
    </message>
    <message>
        <source>&amp;Length [m]:</source>
        <translation>长度(&amp;L) [m]:</translation>
    </message>
    <message>
        <source>Left Load
[kN/m]:</source>
        <translation>左端荷载
[kN/m]:</translation>
    </message>
    <message>
        <source>Right Load
[kN/m]:</source>
        <translation>右端荷载
[kN/m]:</translation>
    </message>
    <message>
        <source>&amp;z - direction</source>
        <translation>z 方向(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;x - direction</source>
        <translation>x 方向(&amp;X)</translation>
    </message>
    <message>
        <source>Element Global</source>
        <translation>单元整体坐标</translation>
    </message>
    <message>
        <source>&amp;System Global</source>
        <translation>系统整体坐标(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>DrawForceSettingPage</name>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Annotate &amp;Force</source>
        <translation>标注力值(&amp;F)</translation>
    </message>
    <message>
        <source>Force &amp;Size [mm]:</source>
        <translation>力的大小(&amp;S) [mm]:</translation>
    </message>
    <message>
        <source>F. Distance[mm]:</source>
        <translation>力的间距[mm]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>DrawSettingPage</name>
    <message>
        <source>Extents</source>
        <translation>图形界限</translation>
    </message>
    <message>
        <source>&amp;Lower left corner [m]:</source>
        <translation>左下角(&amp;L) [m]:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Upper right corner [m]:</source>
        <translation>右上角(&amp;U) [m]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>DxfInDlg</name>
    <message>
        <source>DxfIn</source>
        <translation>DXF 导入</translation>
    </message>
    <message>
        <source>&amp;Scale 1:</source>
        <translation>比例(&amp;S) 1:</translation>
    </message>
    <message>
        <source>&amp;Text Scale 1:</source>
        <translation>文字比例(&amp;T) 1:</translation>
    </message>
    <message>
        <source>Color = &amp;Line Thickness</source>
        <translation>颜色 = 线宽(&amp;L)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EPointDlg</name>
    <message>
        <source>Edit Node</source>
        <translation>编辑节点</translation>
    </message>
    <message>
        <source>&amp;Node Coordinates:</source>
        <translation>节点坐标(&amp;N):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EditPolyLinePage</name>
    <message>
        <source>Polyline</source>
        <translation>多段线</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>顶点(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>插入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>闭合(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>实心(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>填充图案(&amp;H)</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>隐藏多段线</translation>
    </message>
</context>
<context>
    <name>EditScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Scale: 1 / </source>
        <translation>比例: 1 / </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EditTextDlg</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ExtendDlg</name>
    <message>
        <source>Extend / Trim</source>
        <translation>延伸 / 修剪</translation>
    </message>
    <message>
        <source>&amp;Point near boundary edge:</source>
        <translation>靠近边界的点(&amp;P):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>FilletDlg</name>
    <message>
        <source>Fillet</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>半径(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>GraphDlg</name>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>起点(&amp;S):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Endpoint:</source>
        <translation>终点(&amp;E):</translation>
    </message>
    <message>
        <source>Graph Data</source>
        <translation>图表数据</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>插入(&amp;I)...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>De&amp;lete...</source>
        <translation>删除(&amp;L)...</translation>
    </message>
    <message>
        <source>All Graphs</source>
        <translation>所有图表</translation>
    </message>
    <message>
        <source>Draw A&amp;xis</source>
        <translation>绘制坐标轴(&amp;X)</translation>
    </message>
    <message>
        <source>Annotate graphs at specific points</source>
        <translation>在特定点标注图表</translation>
    </message>
    <message>
        <source>Annotate graphs at all points</source>
        <translation>在所有点标注图表</translation>
    </message>
    <message>
        <source>Do NOT annotate graphs</source>
        <translation>不标注图表</translation>
    </message>
    <message>
        <source>Draw &amp;Hatching Lines</source>
        <translation>绘制填充线(&amp;H)</translation>
    </message>
    <message>
        <source>This Graph</source>
        <translation>本图表</translation>
    </message>
    <message>
        <source>Draw Positive Data &amp;Upwards</source>
        <translation>正值向上绘制(&amp;U)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GridDlg</name>
    <message>
        <source>Grid and Snap Settings</source>
        <translation>栅格和捕捉设置</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>栅格(&amp;G)</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>间距 (x / z):</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>捕捉(&amp;N)</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>夹点(&amp;P)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>最大距离:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImperfectionPage</name>
    <message>
        <source>Imperfection</source>
        <translation>初始缺陷</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>框架单元(&amp;E):</translation>
    </message>
    <message>
        <source>0 means NO inclination / eccentricity</source>
        <translation>0 表示无倾斜 / 无偏心距</translation>
    </message>
    <message>
        <source>&amp;Inclination:   1  /</source>
        <translation>倾斜(&amp;I):   1  /</translation>
    </message>
    <message>
        <source>Eccentricity:   L /</source>
        <translation>偏心距:   L /</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>LayerDlg</name>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Current Layer:</source>
        <translation>当前图层:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>新建(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LineDlg</name>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>&amp;Start Point</source>
        <translation>起点(&amp;S)</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Endpoint</source>
        <translation>终点(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>长度(&amp;L):</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>角度(&amp;N):</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>绝对(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>相对(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>极坐标(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>闭合(&amp;C)</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>填充图案(&amp;H)</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>隐藏多段线</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>LineProp</name>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>起点(&amp;S):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Endpoint:</source>
        <translation>终点(&amp;E):</translation>
    </message>
</context>
<context>
    <name>LineTypeDlg</name>
    <message>
        <source>Line Type</source>
        <translation>线型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LinearDimensionPg</name>
    <message>
        <source>Linear Dimension</source>
        <translation>线性标注</translation>
    </message>
    <message>
        <source>&amp;First Extension Line Origin:</source>
        <translation>第一条尺寸界线原点(&amp;F):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Second Extension Line Origin:</source>
        <translation>第二条尺寸界线原点(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Dimension Line Location:</source>
        <translation>尺寸线位置(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>水平(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>垂直(&amp;V)</translation>
    </message>
    <message>
        <source>Aligned</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>&amp;Rotated / Angle:</source>
        <translation>旋转 / 角度(&amp;R):</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>&amp;Text Location:</source>
        <translation>文字位置(&amp;T):</translation>
    </message>
    <message>
        <source>Automatic Text</source>
        <translation>自动文字</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>LoadCaseDlg</name>
    <message>
        <source>Load Case</source>
        <translation>荷载工况</translation>
    </message>
    <message>
        <source>Current Load Case:</source>
        <translation>当前荷载工况：</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>新建(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>LoadCaseResultPage</name>
    <message>
        <source>Structural Response</source>
        <translation>结构响应</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>荷载工况或荷载组合:</translation>
    </message>
    <message>
        <source>System + Loads</source>
        <translation>结构 + 荷载</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>反力</translation>
    </message>
    <message>
        <source>Deformed Shape</source>
        <translation>变形图</translation>
    </message>
    <message>
        <source>Axial Forces Nx</source>
        <translation>轴力 Nx</translation>
    </message>
    <message>
        <source>Shear Forces Vz</source>
        <translation>剪力 Vz</translation>
    </message>
    <message>
        <source>Bending Moments Myy</source>
        <translation>弯矩 Myy</translation>
    </message>
    <message>
        <source>Element Deflections dz</source>
        <translation>单元变形 dz</translation>
    </message>
    <message>
        <source>Element Deflections dx</source>
        <translation>单元变形 dx</translation>
    </message>
    <message>
        <source>Normal Stress σ Nx</source>
        <translation>轴向应力 σ Nx</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Bot)</source>
        <translation>弯曲应力 σ Myy (底)</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Top)</source>
        <translation>弯曲应力 σ Myy (顶)</translation>
    </message>
    <message>
        <source>σ Nx + σ Myy (Bot)</source>
        <translation>σ Nx + σ Myy (底)</translation>
    </message>
    <message>
        <source>σ Nx + σ Myy (Top)</source>
        <translation>σ Nx + σ Myy (顶)</translation>
    </message>
    <message>
        <source>Shear Stress τ Vz</source>
        <translation>剪应力 τ Vz</translation>
    </message>
    <message>
        <source>Stress Ratio Sd/Rd [%]</source>
        <translation>应力比 Sd/Rd [%]</translation>
    </message>
    <message>
        <source>Required Reinforcement:</source>
        <translation>所需配筋:</translation>
    </message>
    <message>
        <source>As(Top)</source>
        <translation>As(顶)</translation>
    </message>
    <message>
        <source>As(Bot)</source>
        <translation>As(底)</translation>
    </message>
    <message>
        <source>As(Top+Bot)</source>
        <translation>As(顶+底)</translation>
    </message>
    <message>
        <source>asw</source>
        <translation>asw</translation>
    </message>
</context>
<context>
    <name>LoadCombEditDlg</name>
    <message>
        <source>Load Combination</source>
        <translation>荷载组合</translation>
    </message>
    <message>
        <source>&amp;Load Case</source>
        <translation>荷载工况(&amp;L)</translation>
    </message>
    <message>
        <source> &amp;x</source>
        <translation> ×(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>LoadCombGenerator</name>
    <message>
        <source>Load Combinations - Generator Settings</source>
        <translation>荷载组合 - 生成器设置</translation>
    </message>
    <message>
        <source>&amp;Simplified, for building structures</source>
        <translation>简化，用于建筑结构(&amp;S)</translation>
    </message>
    <message>
        <source>Consider the &amp;most unvarourable variable load case</source>
        <translation>考虑最不利的可变荷载工况(&amp;M)</translation>
    </message>
    <message>
        <source>Consider a&amp;ll unvarourable variable load cases</source>
        <translation>考虑所有不利的可变荷载工况(&amp;L)</translation>
    </message>
    <message>
        <source>Consider &amp;favourable effect of permanent load cases</source>
        <translation>考虑永久荷载工况的有利作用(&amp;F)</translation>
    </message>
    <message>
        <source>Consider &amp;accidental load cases</source>
        <translation>考虑偶然荷载工况(&amp;A)</translation>
    </message>
    <message>
        <source>Maximum &amp;number of load combinations to generate:</source>
        <translation>要生成的荷载组合最大数量(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>LoadCombinationDlg</name>
    <message>
        <source>Load Combination</source>
        <translation>荷载组合</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete A&amp;ll</source>
        <translation>全部删除(&amp;L)</translation>
    </message>
    <message>
        <source>EC Default...</source>
        <translation>EC 默认组合...</translation>
    </message>
    <message>
        <source>Load Case  x  &amp;Factor   Type</source>
        <translation>荷载工况  x  系数(&amp;F)   类型</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>MaterialDlg</name>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>G [kN/m2]</source>
        <translation>G [kN/m2]</translation>
    </message>
    <message>
        <source>α T [1/K]</source>
        <translation>α T [1/K]</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>质量密度 ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>泊松比 ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Standard...</source>
        <translation>标准(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MaterialEditDlg</name>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>类型(&amp;T)</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Structural Steel</source>
        <translation>结构钢</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>钢筋混凝土</translation>
    </message>
    <message>
        <source>Structural Timber</source>
        <translation>结构木材</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>Coefficient of Expansion &amp;α T [1/K]:</source>
        <translation>线膨胀系数 α T(&amp;Α) [1/K]:</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>质量密度 ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s Ratio ν:</source>
        <translation>泊松比 ν(&amp;P):</translation>
    </message>
    <message>
        <source>G [kN/m2]</source>
        <translation>G [kN/m2]</translation>
    </message>
    <message>
        <source>fmk [MN/m2]:</source>
        <translation>fmk [MN/m2]:</translation>
    </message>
    <message>
        <source>fvk [MN/m2]:</source>
        <translation>fvk [MN/m2]:</translation>
    </message>
    <message>
        <source>ftk [MN/m2]:</source>
        <translation>ftk [MN/m2]:</translation>
    </message>
    <message>
        <source>fck [MN/m2]:</source>
        <translation>fck [MN/m2]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MeasureDlg</name>
    <message>
        <source>Measure Distance [m]</source>
        <translation>测量距离 [m]</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>起点(&amp;F):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;To Point:</source>
        <translation>终点(&amp;T):</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距离:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>dx:</source>
        <translation>dx:</translation>
    </message>
    <message>
        <source>dz:</source>
        <translation>dz:</translation>
    </message>
    <message>
        <source>+  ---&gt;</source>
        <translation>+  ---&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Could not access %s!</source>
        <translation>无法访问 %s！</translation>
    </message>
    <message>
        <source>Error %d, cannot start program</source>
        <translation>错误 %d，无法启动程序</translation>
    </message>
    <message>
        <source>Label is used, already.</source>
        <translation>该型号已被使用。</translation>
    </message>
</context>
<context>
    <name>MirrorDlg</name>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Define mirrorline by two points:</source>
        <translation>用两点定义镜像线:</translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>起点:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>Endpoint:</source>
        <translation>终点:</translation>
    </message>
    <message>
        <source>Delete old objects</source>
        <translation>删除原对象</translation>
    </message>
    <message>
        <source>Point reflection</source>
        <translation>点对称</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>MoveDlg</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>起点(&amp;F):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;To Point:</source>
        <translation>终点(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>NodeLoadDlg</name>
    <message>
        <source>Node Load</source>
        <translation>节点荷载</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>节点(&amp;N):</translation>
    </message>
    <message>
        <source>Forces and Moments</source>
        <translation>力和弯矩</translation>
    </message>
    <message>
        <source>&amp;X [kN]:</source>
        <translation>&amp;X [kN]:</translation>
    </message>
    <message>
        <source>&amp;Z [kN]:</source>
        <translation>&amp;Z [kN]:</translation>
    </message>
    <message>
        <source>&amp;Y-Y [kNm]:</source>
        <translation>&amp;Y-Y [kNm]:</translation>
    </message>
    <message>
        <source>Prescribed Displacements</source>
        <translation>给定位移</translation>
    </message>
    <message>
        <source>x [m]:</source>
        <translation>x [m]:</translation>
    </message>
    <message>
        <source>z [m]:</source>
        <translation>z [m]:</translation>
    </message>
    <message>
        <source>φ yy [rad]:</source>
        <translation>φ yy [rad]:</translation>
    </message>
    <message>
        <source>Support Settlement</source>
        <translation>支座沉降</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ObjectSelectionDlg</name>
    <message>
        <source>Select Object</source>
        <translation>选择对象</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> 确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>OffsetDlg</name>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>距离(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Side to Offset:</source>
        <translation>偏移的一侧(&amp;S):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>User Coordinate System (UCS)</source>
        <translation>用户坐标系 (UCS)</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>旋转角度(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Distance from Global Coordinate System (x/z):</source>
        <translation>与世界坐标系的距离(&amp;D) (x/z):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Reset to GCS</source>
        <translation>重置为 WCS(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>PointLoadPage</name>
    <message>
        <source>Concentrated Load</source>
        <translation>集中荷载</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>框架单元(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Distance [m]:</source>
        <translation>距离(&amp;D) [m]:</translation>
    </message>
    <message>
        <source>Forces and Moments:</source>
        <translation>力和弯矩:</translation>
    </message>
    <message>
        <source>&amp;X [kN]:</source>
        <translation>&amp;X [kN]:</translation>
    </message>
    <message>
        <source>&amp;Z [kN]:</source>
        <translation>&amp;Z [kN]:</translation>
    </message>
    <message>
        <source>&amp;Y-Y [kNm]:</source>
        <translation>&amp;Y-Y [kNm]:</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>整体坐标</translation>
    </message>
    <message>
        <source>Translations
and Rotations
(Influence Lines;Pre-
stressing):</source>
        <translation>平动
和转动
(影响线；预
应力):</translation>
    </message>
    <message>
        <source>x [m]:</source>
        <translation>x [m]:</translation>
    </message>
    <message>
        <source>z [m]:</source>
        <translation>z [m]:</translation>
    </message>
    <message>
        <source>φ yy [rad]:</source>
        <translation>φ yy [rad]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>PointProp</name>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>A&amp;t:</source>
        <translation>位置(&amp;T):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Draw &amp;Dot</source>
        <translation>绘制圆点(&amp;D)</translation>
    </message>
    <message>
        <source>Draw &amp;Nothing</source>
        <translation>不绘制(&amp;N)</translation>
    </message>
    <message>
        <source>Draw &amp;Cross</source>
        <translation>绘制十字(&amp;C)</translation>
    </message>
    <message>
        <source>Draw &amp;X</source>
        <translation>绘制 X(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>PrInfo</name>
    <message>
        <source>Project Information</source>
        <translation>项目信息</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>公司(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Engineer (short):</source>
        <translation>工程师(简称)(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>项目(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Structural Element:</source>
        <translation>结构构件(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>说明(&amp;D):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;+</source>
        <translation>&amp;+</translation>
    </message>
    <message>
        <source>&amp;-</source>
        <translation>&amp;-</translation>
    </message>
    <message>
        <source>Page &amp;Setup...</source>
        <translation>页面设置(&amp;S)...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>打印设置...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PrintSettingsDlg</name>
    <message>
        <source>Page Setup (mm)</source>
        <translation>页面设置 (mm)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>页边距</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>左(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>右(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>上(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>下(&amp;B):</translation>
    </message>
    <message>
        <source>above &amp;Header:</source>
        <translation>页眉上方(&amp;H):</translation>
    </message>
    <message>
        <source>below &amp;Footer:</source>
        <translation>页脚下方(&amp;F):</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>打印比例</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Drawing Origin:</source>
        <translation>图形原点:</translation>
    </message>
    <message>
        <source>&amp;x:</source>
        <translation>&amp;x:</translation>
    </message>
    <message>
        <source>&amp;z:</source>
        <translation>&amp;z:</translation>
    </message>
    <message>
        <source>Title Block</source>
        <translation>标题栏</translation>
    </message>
    <message>
        <source>Bi&amp;g</source>
        <translation>大(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>PS-compatible</source>
        <translation>PS 兼容</translation>
    </message>
    <message>
        <source>Start with page number</source>
        <translation>起始页码</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>Properties</name>
    <message>
        <source>Properties</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>颜色...</translation>
    </message>
    <message>
        <source>Color BYLAYER</source>
        <translation>颜色随层</translation>
    </message>
    <message>
        <source>Line Type:</source>
        <translation>线型:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>线宽:</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0.18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0.25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0.35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0.50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0.70</translation>
    </message>
    <message>
        <source>BYLAYER</source>
        <translation>随层</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>图层:</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>ProtocolSettings</name>
    <message>
        <source>Components</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Adds ticked components to report</source>
        <translation>将勾选的内容加入计算书</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Structural &amp;Model</source>
        <translation>结构模型(&amp;M)</translation>
    </message>
    <message>
        <source>Static &amp;Loads</source>
        <translation>静力荷载(&amp;L)</translation>
    </message>
    <message>
        <source>Matrix &amp;Displacement Method</source>
        <translation>矩阵位移法(&amp;D)</translation>
    </message>
    <message>
        <source>Beam Matrices</source>
        <translation>杆件矩阵</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>材料表</translation>
    </message>
    <message>
        <source>S. Response - Load &amp;Cases</source>
        <translation>结构响应 - 荷载工况(&amp;C)</translation>
    </message>
    <message>
        <source>Support Reactions</source>
        <translation>支座反力</translation>
    </message>
    <message>
        <source>Internal Forces and Moments</source>
        <translation>内力</translation>
    </message>
    <message>
        <source>Element Displacements</source>
        <translation>单元位移</translation>
    </message>
    <message>
        <source>Node Displacements</source>
        <translation>节点位移</translation>
    </message>
    <message>
        <source>S. Response - Load Com&amp;binations</source>
        <translation>结构响应 - 荷载组合(&amp;B)</translation>
    </message>
    <message>
        <source>Structural Response - &amp;Envelopes</source>
        <translation>结构响应 - 包络(&amp;E)</translation>
    </message>
    <message>
        <source>Stress Envelopes</source>
        <translation>应力包络</translation>
    </message>
    <message>
        <source>Required Reinforcement</source>
        <translation>所需配筋</translation>
    </message>
    <message>
        <source>Results at all element points</source>
        <translation>单元所有点的结果</translation>
    </message>
    <message>
        <source>Results at specific element points</source>
        <translation>单元指定点的结果</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>学生(&amp;S)</translation>
    </message>
</context>
<context>
    <name>RectDlg</name>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>高度 h(&amp;H) [cm]:</translation>
    </message>
    <message>
        <source>Width b [cm]:</source>
        <translation>宽度 b [cm]:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RectPage</name>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Enter Corners</source>
        <translation>输入角点</translation>
    </message>
    <message>
        <source>&amp;Lower Left Corner:</source>
        <translation>左下角(&amp;L):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Upper Right Corner:</source>
        <translation>右上角(&amp;U):</translation>
    </message>
    <message>
        <source>Enter Length/Height</source>
        <translation>输入长度/高度</translation>
    </message>
    <message>
        <source>&amp;Center Point:</source>
        <translation>中心点(&amp;C):</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>长度:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高度(&amp;H):</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>角度(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ResultBar</name>
    <message>
        <source>Result case</source>
        <translation>结果工况</translation>
    </message>
    <message>
        <source>Result kind</source>
        <translation>结果类型</translation>
    </message>
    <message>
        <source>Diagram size</source>
        <translation>图表大小</translation>
    </message>
    <message>
        <source>Deflection scale</source>
        <translation>变形比例</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>单元</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>节点</translation>
    </message>
</context>
<context>
    <name>RotationDlg</name>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>旋转角度(&amp;A):</translation>
    </message>
    <message>
        <source>degrees counterclockwise</source>
        <translation>度，逆时针</translation>
    </message>
    <message>
        <source>&amp;Base Point:</source>
        <translation>基点(&amp;B):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>比例缩放</translation>
    </message>
    <message>
        <source>Scale &amp;Factor:</source>
        <translation>比例因子(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Base Point:</source>
        <translation>基点(&amp;B):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>SectionDlg</name>
    <message>
        <source>Section</source>
        <translation>截面</translation>
    </message>
    <message>
        <source>h [cm]:</source>
        <translation>h [cm]:</translation>
    </message>
    <message>
        <source>b [cm]:</source>
        <translation>b [cm]:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz[cm2]:</source>
        <translation>Avz[cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Syy [cm3]:</source>
        <translation>Syy [cm3]:</translation>
    </message>
    <message>
        <source>Web width [cm]:</source>
        <translation>腹板宽度 [cm]:</translation>
    </message>
    <message>
        <source>Flange width [cm]:</source>
        <translation>翼缘宽度 [cm]:</translation>
    </message>
    <message>
        <source>Flange height [cm]:</source>
        <translation>翼缘厚度 [cm]:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Standard Steel Sections...</source>
        <translation>标准型钢截面(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Timber Section...</source>
        <translation>木截面(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Concrete Section...</source>
        <translation>混凝土截面(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SectionEditDlg</name>
    <message>
        <source>Section</source>
        <translation>截面</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>高度 h(&amp;H) [cm]:</translation>
    </message>
    <message>
        <source>centre of gravity zs [cm]</source>
        <translation>重心 zs [cm]</translation>
    </message>
    <message>
        <source>cross-sectional area Ax [cm2]</source>
        <translation>截面面积 Ax [cm2]</translation>
    </message>
    <message>
        <source>shear area Avz [cm2]</source>
        <translation>剪切面积 Avz [cm2]</translation>
    </message>
    <message>
        <source>second moment of area Iyy [cm4]</source>
        <translation>惯性矩 Iyy [cm4]</translation>
    </message>
    <message>
        <source>Rectangle...</source>
        <translation>矩形...</translation>
    </message>
    <message>
        <source>Circle...</source>
        <translation>圆...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SizeDlg</name>
    <message>
        <source>Sizes [mm]</source>
        <translation>尺寸 [mm]</translation>
    </message>
    <message>
        <source>&amp;Point Size:</source>
        <translation>点的大小(&amp;P):</translation>
    </message>
    <message>
        <source>Line Type
Factor:</source>
        <translation>线型
比例:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StabilityPage</name>
    <message>
        <source>Stability</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>&amp;Buckling Design</source>
        <translation>屈曲设计(&amp;B)</translation>
    </message>
    <message>
        <source>β&amp;y = ly/L =</source>
        <translation>β&amp;y = ly/L =</translation>
    </message>
    <message>
        <source>β&amp;z = lz/L =</source>
        <translation>β&amp;z = lz/L =</translation>
    </message>
    <message>
        <source>Additional Torsional Stiffness c υ,k [kNm/m]:</source>
        <translation>附加扭转刚度 c υ,k [kNm/m]:</translation>
    </message>
    <message>
        <source>&amp;Ixx.id = Ixx + </source>
        <translation>&amp;Ixx.id = Ixx + </translation>
    </message>
    <message>
        <source> * lz * lz / (π*π*G)</source>
        <translation> * lz * lz / (π*π*G)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>StandardMaterialDlg</name>
    <message>
        <source>Standard Materials</source>
        <translation>标准材料</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N):</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>G [kN/m2]</source>
        <translation>G [kN/m2]</translation>
    </message>
    <message>
        <source>α T [1/K]</source>
        <translation>α T [1/K]</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>质量密度 ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>泊松比 ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StandardSectionDlg</name>
    <message>
        <source>Standard Steel Sections</source>
        <translation>标准型钢截面</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>类型(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>型号(&amp;L):</translation>
    </message>
    <message>
        <source>Cold Formed</source>
        <translation>冷成型</translation>
    </message>
    <message>
        <source>half</source>
        <translation>半截面</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>绕 zz 轴弯曲</translation>
    </message>
    <message>
        <source>h [mm]:</source>
        <translation>h [mm]:</translation>
    </message>
    <message>
        <source>b [mm]:</source>
        <translation>b [mm]:</translation>
    </message>
    <message>
        <source>tf [mm]:</source>
        <translation>tf [mm]:</translation>
    </message>
    <message>
        <source>tw [mm]:</source>
        <translation>tw [mm]:</translation>
    </message>
    <message>
        <source>r [mm]:</source>
        <translation>r [mm]:</translation>
    </message>
    <message>
        <source>r2 [mm]:</source>
        <translation>r2 [mm]:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avy [cm2]:</source>
        <translation>Avy [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Torsion Constant  Ixx [cm4]:</source>
        <translation>扭转常数  Ixx [cm4]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Izz [cm4]:</source>
        <translation>Izz [cm4]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SteelSectionDlg</name>
    <message>
        <source>Steel Section</source>
        <translation>钢截面</translation>
    </message>
    <message>
        <source> Type:</source>
        <translation> 类型:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>型号(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;h [mm]:</source>
        <translation>&amp;h [mm]:</translation>
    </message>
    <message>
        <source>&amp;b [mm]:</source>
        <translation>&amp;b [mm]:</translation>
    </message>
    <message>
        <source>tf [mm]:</source>
        <translation>tf [mm]:</translation>
    </message>
    <message>
        <source>tw [mm]:</source>
        <translation>tw [mm]:</translation>
    </message>
    <message>
        <source>&amp;r [mm]:</source>
        <translation>&amp;r [mm]:</translation>
    </message>
    <message>
        <source>r2 [mm]:</source>
        <translation>r2 [mm]:</translation>
    </message>
    <message>
        <source>r3 [mm]:</source>
        <translation>r3 [mm]:</translation>
    </message>
    <message>
        <source>Cold Formed</source>
        <translation>冷成型</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>绕 zz 轴弯曲</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StiffnessDlg</name>
    <message>
        <source>Matrices</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>element stiffness matrix:k (i,loc)</source>
        <translation>单元刚度矩阵:k (i,loc)</translation>
    </message>
    <message>
        <source>element stiffness matrix</source>
        <translation>单元刚度矩阵</translation>
    </message>
    <message>
        <source>in global coordinates: k (i,glob)</source>
        <translation>整体坐标系下: k (i,glob)</translation>
    </message>
    <message>
        <source>Transformation Matrix:  t (i)</source>
        <translation>转换矩阵:  t (i)</translation>
    </message>
    <message>
        <source>Transposed t (i)</source>
        <translation>转置 t (i)</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Velmora

Velmora
Velmora Files (*.vmd)
.vmd
Velmora.Document
Velmora.Document</source>
        <translation>Velmora

Velmora
Velmora 文件 (*.vmd)
.vmd
Velmora.Document
Velmora.Document</translation>
    </message>
    <message>
        <source>0.0 s</source>
        <translation>0.0 s</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>GRID</source>
        <translation>栅格</translation>
    </message>
    <message>
        <source>SNAP</source>
        <translation>捕捉</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <translation>命令失败。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>No program is set to show %1: choose one in the file settings (Files...).</source>
        <translation>未设置用于显示 %1 的程序：请在文件设置（文件...）中选择一个。</translation>
    </message>
    <message>
        <source>XML Files (*.xml)|*.xml||</source>
        <translation>XML 文件 (*.xml)|*.xml||</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>&amp;Text Style:</source>
        <translation>文字样式(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Dimension Style:</source>
        <translation>标注样式(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>SupportDlg</name>
    <message>
        <source>Support</source>
        <translation>支座</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>节点(&amp;N):</translation>
    </message>
    <message>
        <source>Support Stiffness [kN/m] :  -1 = fixed</source>
        <translation>支座刚度 [kN/m] :  -1 = 固定</translation>
    </message>
    <message>
        <source>&amp;x-displacement:</source>
        <translation>x 向位移(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;z-displacement:</source>
        <translation>z 向位移(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;y-y-rotation:</source>
        <translation>y-y 转角(&amp;Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TLoadPage</name>
    <message>
        <source>Temperature Load</source>
        <translation>温度荷载</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>框架单元(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Top [K]:</source>
        <translation>顶部(&amp;T) [K]:</translation>
    </message>
    <message>
        <source>B&amp;ottom [K]:</source>
        <translation>底部(&amp;O) [K]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>Text Format</source>
        <translation>文本格式</translation>
    </message>
    <message>
        <source>Text Size (pt):</source>
        <translation>字号 (pt):</translation>
    </message>
    <message>
        <source>Main Header:</source>
        <translation>主标题:</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>标题:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>正文:</translation>
    </message>
    <message>
        <source>Table Caption:</source>
        <translation>表格标题:</translation>
    </message>
    <message>
        <source>Table Header:</source>
        <translation>表头:</translation>
    </message>
    <message>
        <source>Table Data:</source>
        <translation>表格数据:</translation>
    </message>
    <message>
        <source>Border Thickness (pt):</source>
        <translation>边框粗细 (pt):</translation>
    </message>
    <message>
        <source>Table Border:</source>
        <translation>表格边框:</translation>
    </message>
    <message>
        <source>Cell Border:</source>
        <translation>单元格边框:</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>小数位:</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>图片宽度:</translation>
    </message>
    <message>
        <source>Align Header</source>
        <translation>表头对齐</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Align Data</source>
        <translation>数据对齐</translation>
    </message>
    <message>
        <source>Page Breaks</source>
        <translation>分页</translation>
    </message>
    <message>
        <source>Navigation Tree</source>
        <translation>导航树</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
</context>
<context>
    <name>TextProp</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>文字(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Insertion Point:</source>
        <translation>插入点(&amp;I):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>角度(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Special Characters</source>
        <translation>特殊字符(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Character Map...</source>
        <translation>字符映射表(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TextPropDlg</name>
    <message>
        <source>Properties</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>&amp;Layer:</source>
        <translation>图层(&amp;L):</translation>
    </message>
    <message>
        <source>Text &amp;Style:</source>
        <translation>文字样式(&amp;S):</translation>
    </message>
</context>
<context>
    <name>ThickDlg</name>
    <message>
        <source>Current Line Thickness</source>
        <translation>当前线宽</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0.18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0.25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0.35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0.50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0.70</translation>
    </message>
    <message>
        <source>BYLAYER</source>
        <translation>随层</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ThickDlg2</name>
    <message>
        <source>Line Thickness</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0.18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0.25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0.35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0.50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0.70</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TimberSectionDlg</name>
    <message>
        <source>Rectangular Timber Section</source>
        <translation>矩形木截面</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高度(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>宽度(&amp;W):</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Syy [cm3]:</source>
        <translation>Syy [cm3]:</translation>
    </message>
    <message>
        <source>h/2:</source>
        <translation>h/2:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TxtStyleDlg</name>
    <message>
        <source>Text Style</source>
        <translation>文字样式</translation>
    </message>
    <message>
        <source>Current Text Style:</source>
        <translation>当前文字样式:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>新建(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>颜色随层(&amp;B)</translation>
    </message>
    <message>
        <source>Text Scale:</source>
        <translation>文字比例:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VLMSettingsDlg</name>
    <message>
        <source>Velmora File Settings</source>
        <translation>Velmora 文件设置</translation>
    </message>
    <message>
        <source>Standard Material File:</source>
        <translation>标准材料文件:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Standard Steel
Section File:</source>
        <translation>标准型钢
截面文件:</translation>
    </message>
    <message>
        <source>Report File:</source>
        <translation>计算书文件:</translation>
    </message>
    <message>
        <source>Corvex File:</source>
        <translation>Corvex 文件:</translation>
    </message>
    <message>
        <source>Velmora Data File:</source>
        <translation>Velmora 数据文件:</translation>
    </message>
    <message>
        <source>Vrml Browser:</source>
        <translation>VRML 浏览器:</translation>
    </message>
    <message>
        <source>Velmora:</source>
        <translation>Velmora:</translation>
    </message>
    <message>
        <source>RC Design File:</source>
        <translation>钢筋混凝土设计文件:</translation>
    </message>
    <message>
        <source>Image Files:</source>
        <translation>图像文件:</translation>
    </message>
    <message>
        <source>Html Browser:</source>
        <translation>HTML 浏览器:</translation>
    </message>
    <message>
        <source>Help Browser:</source>
        <translation>帮助浏览器:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VelmoraDrawSetting</name>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Draw all elements &amp;underlined</source>
        <translation>所有单元加下划线(&amp;U)</translation>
    </message>
    <message>
        <source>Annotate elements with name</source>
        <translation>标注单元名称</translation>
    </message>
    <message>
        <source>Annotate elements with material</source>
        <translation>标注单元材料</translation>
    </message>
    <message>
        <source>Annotate elements with section</source>
        <translation>标注单元截面</translation>
    </message>
    <message>
        <source>Annotate &amp;nodes</source>
        <translation>标注节点(&amp;N)</translation>
    </message>
    <message>
        <source>Annotate forces</source>
        <translation>标注力</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>N, Nm</source>
        <translation>N, Nm</translation>
    </message>
    <message>
        <source>&amp;Hinge size [mm]:</source>
        <translation>铰大小(&amp;H) [mm]:</translation>
    </message>
    <message>
        <source>&amp;Force size [mm]:</source>
        <translation>力大小(&amp;F) [mm]:</translation>
    </message>
    <message>
        <source>F. distance [mm]:</source>
        <translation>力距离 [mm]:</translation>
    </message>
    <message>
        <source>Deflection &amp;scale:</source>
        <translation>挠度比例(&amp;S):</translation>
    </message>
    <message>
        <source>Diagram scale [mm/100 units]:</source>
        <translation>内力图比例 [mm/100 单位]:</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小数位数:</translation>
    </message>
    <message>
        <source>Annotate diagrams at specific points</source>
        <translation>在指定点标注内力图</translation>
    </message>
    <message>
        <source>Annotate diagrams at all points</source>
        <translation>在所有点标注内力图</translation>
    </message>
    <message>
        <source>Do NOT annotate diagrams</source>
        <translation>不标注内力图</translation>
    </message>
    <message>
        <source>Hatched</source>
        <translation>阴影填充</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>About Velmora</source>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <source>Structural analysis and design of plane frames</source>
        <translation>平面框架结构分析与设计</translation>
    </message>
    <message>
        <source>Developed and made by OrvaneSoftware</source>
        <translation>由 OrvaneSoftware 开发制作</translation>
    </message>
</context>
<context>
    <name>ZoomBar</name>
    <message>
        <source>Shrink</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>放大</translation>
    </message>
</context>
</TS>
