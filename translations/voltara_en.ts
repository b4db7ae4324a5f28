<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>FrmIsi</name>
    <message>
        <source>Daftar Isi</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Pendahuluan</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>I S I</source>
        <translation>CONTENTS</translation>
    </message>
    <message>
        <source>Gerak Muatan dalam Medan Magnet</source>
        <translation>Motion of a Charge in a Magnetic Field</translation>
    </message>
    <message>
        <source>Muatan</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Induksi Magnet</source>
        <translation>Magnetic Induction</translation>
    </message>
    <message>
        <source>Arah Gaya Magnet</source>
        <translation>Direction of the Magnetic Force</translation>
    </message>
    <message>
        <source>Kerja oleh Gaya Magnet</source>
        <translation>Work Done by the Magnetic Force</translation>
    </message>
    <message>
        <source>Lintasan Siklotron dan Heliks</source>
        <translation>Cyclotron and Helical Paths</translation>
    </message>
    <message>
        <source>Program animasi (1)</source>
        <translation>Animation program (1)</translation>
    </message>
    <message>
        <source>Gerak Muatan dalam Medan Listrik</source>
        <translation>Motion of a Charge in an Electric Field</translation>
    </message>
    <message>
        <source>Medan Listrik</source>
        <translation>Electric Field</translation>
    </message>
    <message>
        <source>Lintasan Parabola dan Garis Lurus</source>
        <translation>Parabolic and Straight-Line Paths</translation>
    </message>
    <message>
        <source>Program animasi (2)</source>
        <translation>Animation program (2)</translation>
    </message>
    <message>
        <source>Gerak Muatan dalam Medan Magnet dan Listrik </source>
        <translation>Motion of a Charge in Magnetic and Electric Fields </translation>
    </message>
    <message>
        <source>Lintasan Heliks dan Sikloid</source>
        <translation>Helical and Cycloidal Paths</translation>
    </message>
    <message>
        <source>Program animasi (3)</source>
        <translation>Animation program (3)</translation>
    </message>
    <message>
        <source>Kesimpulan</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Evaluasi</source>
        <translation>Test</translation>
    </message>
    <message>
        <source> &gt;</source>
        <translation> &gt;</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
</context>
<context>
    <name>FrmIsi1</name>
    <message>
        <source>Gerak muatan dalam medan seragam</source>
        <translation>Motion of a charge in uniform fields</translation>
    </message>
    <message>
        <source>Gerak Muatan dalam Medan Magnet</source>
        <translation>Motion of a Charge in a Magnetic Field</translation>
    </message>
    <message>
        <source>Medan magnet adalah medan vektor. Vektornya dilambangkan dengan {Label41}dan disebut {Label33} Garis-garis medan yang digambar berdekatan menunjukkan induksi magnet yang besar, sedangkan garis-garis yang berjauhan menunjukkan induksi magnet yang kecil. Garis-garis medan itu hanyalah gambaran grafis tentang bagaimana induksi magnet berubah di dalam ruang. Singkatnya, {Label26}disebut medan magnet.</source>
        <translation>The magnetic field is a vector field. Its vector is written {Label41}and is called the {Label33} Field lines drawn close together show a large magnetic induction, lines far apart a small one. The field lines are only a graphical picture of how the magnetic induction varies in space. In short, {Label26}is called the magnetic field.</translation>
    </message>
    <message>
        <source>induksi magnet.</source>
        <translation>magnetic induction.</translation>
    </message>
    <message>
        <source>B </source>
        <translation>B </translation>
    </message>
    <message>
        <source>Sebuah {Label1_0} q yang diam di dekat magnet permanen tidak mengalami gaya apa pun. Akan tetapi, jika partikel itu ditembakkan melalui medan magnet dengan kecepatan {Label8}, {Label1_1} itu mendapat {Label3} {Label7} yang memenuhi hubungan berikut:</source>
        <translation>A {Label1_0} q at rest near a permanent magnet feels no force at all. If, however, the particle is sent through the magnetic field with a velocity {Label8}, the {Label1_1} is acted on by a {Label3} {Label7} given by the following relation:</translation>
    </message>
    <message>
        <source>muatan</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>gaya yang mengarah kesamping</source>
        <translation>sideways force</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F = q v × B</source>
        <translation>F = q v × B</translation>
    </message>
    <message>
        <source>Jadi gaya magnet bergantung langsung pada kecepatan partikel dan pada jenis {Label1_2} dan gaya itu {Label6}</source>
        <translation>So the magnetic force depends directly on the velocity of the particle and on its {Label1_2} and the force {Label6}</translation>
    </message>
    <message>
        <source>muatan,</source>
        <translation>charge,</translation>
    </message>
    <message>
        <source>tidak melakukan kerja.</source>
        <translation>does no work.</translation>
    </message>
    <message>
        <source> 2</source>
        <translation> 2</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Isi</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source> &lt;</source>
        <translation> &lt;</translation>
    </message>
    <message>
        <source> &gt;</source>
        <translation> &gt;</translation>
    </message>
</context>
<context>
    <name>FrmIsi11</name>
    <message>
        <source>Medan magnet</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Medan magnet Bz dan kecepatan vx</source>
        <translation>Magnetic field Bz and velocity vx</translation>
    </message>
    <message>
        <source>Di dalam program ini kuat medan {Label4}ditunjukkan oleh panjang vektor {Label5}yang mempunyai arah tertentu di dalam ruang. Pengaruh medan magnet pada suatu benda, misalnya pada muatan yang bergerak, bergantung pada kuat medan itu.</source>
        <translation>In this program the field strength {Label4}is shown by the length of a vector {Label5}with a definite direction in space. The effect of a magnetic field on a body, a moving charge for example, depends on the field strength.</translation>
    </message>
    <message>
        <source>B </source>
        <translation>B </translation>
    </message>
</context>
<context>
    <name>FrmIsi12</name>
    <message>
        <source>Definisi muatan</source>
        <translation>Definition of charge</translation>
    </message>
    <message>
        <source>Muatan listrik bersifat terkuantisasi: muatan yang dijumpai di alam selalu merupakan kelipatan bulat dari muatan elementer e, dan tidak pernah dijumpai muatan sebesar, misalnya, setengah e. Elektron bermuatan −e. Sebuah atom terdiri atas inti yang bermuatan positif dan dikelilingi oleh elektron-elektron; dalam atom yang netral jumlah elektron sama dengan jumlah proton di dalam inti, sehingga muatan totalnya nol.</source>
        <translation>Electric charge is quantized: every charge found in nature is a whole multiple of the elementary charge e, and no charge of, say, half of e has ever been found. The electron has the charge −e. An atom consists of a positively charged nucleus surrounded by electrons; in a neutral atom the number of electrons equals the number of protons in the nucleus, so its total charge is zero.</translation>
    </message>
</context>
<context>
    <name>FrmIsi13</name>
    <message>
        <source>Gaya yang mengarah kesamping</source>
        <translation>Sideways force</translation>
    </message>
    <message>
        <source>Gaya F pada muatan yang bergerak dengan kecepatan vx di dalam medan Bz</source>
        <translation>The force F on a charge moving with velocity vx in the field Bz</translation>
    </message>
    <message>
        <source>Besar gaya magnet yang membelokkan muatan itu diperoleh dari perkalian vektor:</source>
        <translation>The magnitude of the deflecting magnetic force follows from the vector product:</translation>
    </message>
    <message>
        <source>F = q v B sin {Label12}</source>
        <translation>F = q v B sin {Label12}</translation>
    </message>
    <message>
        <source>θ</source>
        <translation>θ</translation>
    </message>
    <message>
        <source>dengan {Label13} sudut antara{Label36}dan v. Satuan B ialah newton/(coulomb · meter/sekon), disebut tesla (T) atau weber/m².</source>
        <translation>where {Label13} is the angle between{Label36}and v. The unit of B is the newton/(coulomb · meter/second), called the tesla (T), or the weber/m².</translation>
    </message>
    <message>
        <source> B </source>
        <translation> B </translation>
    </message>
    <message>
        <source>Lintasan {Label8} itu kemudian berupa lingkaran yang disebut {Label7}</source>
        <translation>The path of the {Label8} is then a circle, called the {Label7}</translation>
    </message>
    <message>
        <source>muatan</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>lintasan siklotron.</source>
        <translation>cyclotron orbit.</translation>
    </message>
    <message>
        <source>Karena F selalu tegak lurus terhadap lintasan yang melingkar itu, F bertindak sebagai {Label10} yang terus-menerus membelokkan partikel sehingga partikel bergerak melingkar.</source>
        <translation>Since F is always perpendicular to the circular path, F acts as a {Label10} that keeps bending the path of the particle, so that the particle moves in a circle.</translation>
    </message>
    <message>
        <source>gaya sentripetal</source>
        <translation>centripetal force</translation>
    </message>
</context>
<context>
    <name>FrmIsi131</name>
    <message>
        <source>Lintasan siklotron</source>
        <translation>Cyclotron orbit</translation>
    </message>
    <message>
        <source>Lintasan lingkaran pada bidang xy, dengan muatan dan vektor kecepatannya</source>
        <translation>Circular path in the xy plane, with the charge and its velocity vector</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source> z</source>
        <translation> z</translation>
    </message>
    <message>
        <source>Sebuah partikel bermuatan +q dan bermassa m bergerak pada bidang xy dengan kecepatan v di dalam medan magnet B searah sumbu z. Gaya pada partikel tegak lurus terhadap v dan B, jadi terletak pada bidang xy. Gaya ini hanya mengubah arah v, bukan besarnya, sehingga lintasannya melingkar. Lintasan ini disebut lintasan {Label3}.</source>
        <translation>A particle of charge +q and mass m moves in the xy plane with velocity v in a magnetic field B along the z axis. The force on the particle is perpendicular to both v and B, so it lies in the xy plane. This force changes only the direction of v, not its magnitude, so the path is a circle. This path is called the {Label3} orbit.</translation>
    </message>
    <message>
        <source>siklotron</source>
        <translation>cyclotron</translation>
    </message>
    <message>
        <source>Jalankan program animasi</source>
        <translation>Run the animation program</translation>
    </message>
</context>
<context>
    <name>FrmIsi132</name>
    <message>
        <source>Gaya sentripetal</source>
        <translation>Centripetal force</translation>
    </message>
    <message>
        <source>Hubungan antara R, m, v, dan B adalah</source>
        <translation>R, m, v and B are related by</translation>
    </message>
    <message>
        <source>F = q v B = m v² / R</source>
        <translation>F = q v B = m v² / R</translation>
    </message>
    <message>
        <source>Dari persamaan itu jari-jari lintasannya adalah</source>
        <translation>From this equation the radius of the path is</translation>
    </message>
    <message>
        <source>R = m v / (q B)</source>
        <translation>R = m v / (q B)</translation>
    </message>
    <message>
        <source>Kesimpulan:
(a) makin besar momentum partikel, makin besar jari-jari lintasannya, karena partikel yang bermomentum besar sukar dibelokkan;
(b) medan yang kuat menghasilkan jari-jari yang kecil, karena gaya sentripetal yang besar cepat membelokkan lintasan.</source>
        <translation>Conclusion:
(a) the greater the momentum of the particle, the larger the radius of its path, because a particle with a large momentum is hard to deflect;
(b) a strong field gives a small radius, because a large centripetal force bends the path quickly.</translation>
    </message>
</context>
<context>
    <name>FrmIsi14</name>
    <message>
        <source>Gaya magnet tidak melakukan kerja.</source>
        <translation>The magnetic force does no work.</translation>
    </message>
    <message>
        <source>Gaya magnet selalu tegak lurus terhadap arah gerak partikel. Karena itu, setidaknya untuk medan yang tetap, gaya magnet tidak melakukan kerja pada partikel: untuk setiap elemen lintasan dl, kerja dW = F{Label2} · dl bernilai nol, sebab F{Label3} tegak lurus dl. Medan magnet statis tidak dapat mengubah energi kinetik muatan yang bergerak; medan itu hanya dapat membelokkannya ke samping.</source>
        <translation>The magnetic force is always perpendicular to the direction of motion of the particle. Therefore, at least in a constant field, the magnetic force does no work on the particle: for every element dl of the path, the work dW = F{Label2} · dl is zero, because F{Label3} is perpendicular to dl. A static magnetic field cannot change the kinetic energy of a moving charge; it can only deflect the charge sideways.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>FrmIsi2</name>
    <message>
        <source>Gerak muatan dalam medan seragam</source>
        <translation>Motion of a charge in uniform fields</translation>
    </message>
    <message>
        <source>Gerak Muatan dalam Medan Listrik</source>
        <translation>Motion of a Charge in an Electric Field</translation>
    </message>
    <message>
        <source>Medan listrik {Label5} didefinisikan secara operasional dengan sebuah {Label3_0} uji positif yang diam di suatu titik P. Bila gaya listrik{Label28} bekerja pada {Label3_1} itu, maka di titik P terdapat {Label9} {Label25}, yaitu vektor {Label6} yang memenuhi hubungan berikut:</source>
        <translation>The electric field {Label5} is defined operationally with a positive test {Label3_0} at rest at a point P. If an electric force{Label28} acts on this {Label3_1}, then at P there is an {Label9} {Label25}, the vector {Label6} defined by the following relation:</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>muatan</source>
        <translation>charge</translation>
    </message>
    <message>
        <source> F</source>
        <translation> F</translation>
    </message>
    <message>
        <source>medan listrik</source>
        <translation>electric field</translation>
    </message>
    <message>
        <source>F = q E</source>
        <translation>F = q E</translation>
    </message>
    <message>
        <source>Besaran q dan E dapat diukur.</source>
        <translation>The quantities q and E can be measured.</translation>
    </message>
    <message>
        <source>Gerak Muatan dalam Medan Magnet dan Listrik</source>
        <translation>Motion of a Charge in Magnetic and Electric Fields</translation>
    </message>
    <message>
        <source>Sebuah {Label3_3} yang bergerak melalui daerah yang mengandung medan listrik dan medan magnet sekaligus mengalami gaya resultan, yang diperoleh dengan menggabungkan gaya magnet dan gaya listrik:</source>
        <translation>A {Label3_3} moving through a region that holds both an electric and a magnetic field is acted on by a resultant force, found by adding the magnetic force and the electric force:</translation>
    </message>
    <message>
        <source>F = q E + q v × B</source>
        <translation>F = q E + q v × B</translation>
    </message>
    <message>
        <source>Persamaan ini kadang-kadang disebut persamaan Lorentz.</source>
        <translation>This equation is known as the Lorentz force law.</translation>
    </message>
    <message>
        <source>Dalam keadaan ini lintasan {Label3_4} dapat berupa {Label11} atau {Label10}.</source>
        <translation>In this case the path of the {Label3_4} can be a {Label11} or a {Label10}.</translation>
    </message>
    <message>
        <source>heliks</source>
        <translation>helix</translation>
    </message>
    <message>
        <source>sikloid</source>
        <translation>cycloid</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Isi</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source> &lt;</source>
        <translation> &lt;</translation>
    </message>
    <message>
        <source> &gt;</source>
        <translation> &gt;</translation>
    </message>
</context>
<context>
    <name>FrmIsi21</name>
    <message>
        <source>Medan listrik</source>
        <translation>Electric field</translation>
    </message>
    <message>
        <source>Medan listrik Ey dan kecepatan vx, vy</source>
        <translation>Electric field Ey and velocities vx, vy</translation>
    </message>
    <message>
        <source>Arah E sama dengan arah gaya F, yaitu arah gerak awal muatan positif yang semula diam. Medan E didefinisikan dengan cara yang mirip dengan medan gravitasi g. Lintasan muatan di dalam medan listrik dapat berbentuk {Label3_0} Satuan E adalah N/C.</source>
        <translation>The direction of E is that of the force F, the direction in which a positive charge at rest starts to move. The field E is defined in the same way as the gravitational field g. The path of a charge in an electric field can be a {Label3_0} The unit of E is N/C.</translation>
    </message>
    <message>
        <source>parabola.</source>
        <translation>parabola.</translation>
    </message>
    <message>
        <source>Dalam animasi, kuat medan E juga digambarkan sebagai vektor E yang berarah dalam ruang.</source>
        <translation>In the animation, too, the field strength E is drawn as a vector E with a direction in space.</translation>
    </message>
</context>
<context>
    <name>FrmIsi211</name>
    <message>
        <source>Gerak parabola</source>
        <translation>Parabolic motion</translation>
    </message>
    <message>
        <source>Lintasan parabola</source>
        <translation>Parabolic path</translation>
    </message>
    <message>
        <source>Lintasan parabola: kecepatan awal vy dibelokkan sepanjang x oleh medan Ex</source>
        <translation>Parabolic path: the field Ex bends the initial velocity vy towards x</translation>
    </message>
    <message>
        <source>vy</source>
        <translation>vy</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Ex</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Partikel yang bergerak di dalam medan listrik homogen Ex dengan kecepatan awal vy tegak lurus medan menempuh lintasan berbentuk parabola.</source>
        <translation>A particle moving in a uniform electric field Ex with an initial velocity vy perpendicular to the field follows a parabolic path.</translation>
    </message>
    <message>
        <source>Gerak muatan q bermassa m akibat gaya listrik memenuhi hukum kedua Newton:</source>
        <translation>The motion of a charge q of mass m under the electric force obeys Newton&apos;s second law:</translation>
    </message>
    <message>
        <source>Jalankan program animasi</source>
        <translation>Run the animation program</translation>
    </message>
    <message>
        <source>q Ex = m a</source>
        <translation>q Ex = m a</translation>
    </message>
    <message>
        <source>dan</source>
        <translation>and</translation>
    </message>
    <message>
        <source>a = q Ex / m</source>
        <translation>a = q Ex / m</translation>
    </message>
    <message>
        <source>Jadi kecepatan dan jarak tempuh setelah waktu t dapat dituliskan sebagai:</source>
        <translation>So the velocity and the distance traveled after a time t can be written as:</translation>
    </message>
    <message>
        <source>vx = q Ex t / m</source>
        <translation>vx = q Ex t / m</translation>
    </message>
    <message>
        <source>x = q Ex t² / (2 m)</source>
        <translation>x = q Ex t² / (2 m)</translation>
    </message>
</context>
<context>
    <name>FrmIsi22</name>
    <message>
        <source>Gerak heliks</source>
        <translation>Helical motion</translation>
    </message>
    <message>
        <source>Lintasan heliks</source>
        <translation>Helical path</translation>
    </message>
    <message>
        <source>Lintasan heliks sepanjang medan Bz, dengan kecepatan awal vx dan vz</source>
        <translation>Helical path along the field Bz, with the initial velocities vx and vz</translation>
    </message>
    <message>
        <source>vx</source>
        <translation>vx</translation>
    </message>
    <message>
        <source>vz</source>
        <translation>vz</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Partikel bermuatan positif dengan kecepatan awal vx yang tegak lurus medan Bz dan vz yang sejajar medan Bz menempuh lintasan heliks. Partikel itu bergeser sepanjang arah Bz sambil berputar searah jarum jam bila dilihat dari arah z positif.</source>
        <translation>A positively charged particle with an initial velocity vx perpendicular to the field Bz and vz parallel to it follows a helical path. The particle drifts along Bz while it circles clockwise, seen from the positive z direction.</translation>
    </message>
    <message>
        <source>Jalankan program animasi</source>
        <translation>Run the animation program</translation>
    </message>
    <message>
        <source>Gambar di atas memperlihatkan gerak ini sebagai superposisi gerak lurus beraturan sepanjang sumbu z dan gerak melingkar beraturan pada bidang xy.</source>
        <translation>The figure above shows this motion as the superposition of uniform motion in a straight line along the z axis and uniform circular motion in the xy plane.</translation>
    </message>
    <message>
        <source>Sepanjang sumbu z kecepatan vz tetap, jadi jarak yang ditempuh dalam waktu t:</source>
        <translation>Along the z axis the velocity vz is constant, so the distance traveled in a time t is:</translation>
    </message>
    <message>
        <source>z = vz t</source>
        <translation>z = vz t</translation>
    </message>
    <message>
        <source>Jika t sama dengan waktu satu putaran, yaitu periode T = 2πR/vx, diperoleh</source>
        <translation>If t is the time of one revolution, the period T = 2πR/vx, this gives</translation>
    </message>
    <message>
        <source>z = 2 π R vz / vx</source>
        <translation>z = 2 π R vz / vx</translation>
    </message>
</context>
<context>
    <name>FrmIsi23</name>
    <message>
        <source>Gerak sikloid</source>
        <translation>Cycloid motion</translation>
    </message>
    <message>
        <source>Lintasan sikloid</source>
        <translation>Cycloidal path</translation>
    </message>
    <message>
        <source>Lintasan sikloid sepanjang sumbu x di dalam medan Ey dan Bz</source>
        <translation>Cycloidal path along the x axis in the fields Ey and Bz</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Mula-mula gaya listrik akibat medan Ey mempercepat partikel. Medan magnet Bz kemudian membelokkan partikel melawan arah gaya listrik, sehingga partikel melambat dan akhirnya berhenti sesaat. Setelah itu gerak yang sama berulang, sehingga lintasan partikel berbentuk sikloid.</source>
        <translation>At first the electric force of the field Ey speeds the particle up. The magnetic field Bz then bends its path back against the electric force, so that the particle slows down and comes to rest for an instant. Then the same motion repeats, and the path of the particle is a cycloid.</translation>
    </message>
    <message>
        <source>Jalankan program animasi</source>
        <translation>Run the animation program</translation>
    </message>
</context>
<context>
    <name>FrmIsi3</name>
    <message>
        <source>Gerak muatan dalam medan seragam</source>
        <translation>Motion of a charge in uniform fields</translation>
    </message>
    <message>
        <source>Kesimpulan</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Setelah mempelajari materi ini, Anda diharapkan memahami gaya Lorentz, yaitu dinamika dan perilaku gerak partikel bermuatan di dalam medan listrik dan medan magnet.</source>
        <translation>Having studied this material, you should understand the Lorentz force: the dynamics and the motion of a charged particle in electric and magnetic fields.</translation>
    </message>
    <message>
        <source>Pemahaman ini memberikan pengertian yang lebih baik tentang gerak partikel pada sebuah bidang dan tentang superposisinya di dalam ruang.</source>
        <translation>This gives you a better understanding of the motion of a particle in a plane and of how such motions combine in space.</translation>
    </message>
    <message>
        <source>Untuk mengetahui seberapa jauh Anda telah memahami materi ini, kerjakanlah soal-soal tes pada layar berikutnya.</source>
        <translation>To find out how well you have understood this material, work through the test questions on the next screen.</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Isi</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source> &lt;</source>
        <translation> &lt;</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
</context>
<context>
    <name>FrmIsi5</name>
    <message>
        <source>Gerak muatan dalam medan seragam</source>
        <translation>Motion of a charge in uniform fields</translation>
    </message>
    <message>
        <source>Evaluasi</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Soal 1</source>
        <translation>Question 1</translation>
    </message>
    <message>
        <source>Soal 2</source>
        <translation>Question 2</translation>
    </message>
    <message>
        <source>Soal 3</source>
        <translation>Question 3</translation>
    </message>
    <message>
        <source>Soal 4</source>
        <translation>Question 4</translation>
    </message>
    <message>
        <source>Soal 5</source>
        <translation>Question 5</translation>
    </message>
    <message>
        <source>Soal 6</source>
        <translation>Question 6</translation>
    </message>
    <message>
        <source>Soal 7</source>
        <translation>Question 7</translation>
    </message>
    <message>
        <source>Soal 8</source>
        <translation>Question 8</translation>
    </message>
    <message>
        <source>Soal 9</source>
        <translation>Question 9</translation>
    </message>
    <message>
        <source>Soal 10</source>
        <translation>Question 10</translation>
    </message>
    <message>
        <source>Soal 11</source>
        <translation>Question 11</translation>
    </message>
    <message>
        <source>Soal 12</source>
        <translation>Question 12</translation>
    </message>
    <message>
        <source>Soal 13</source>
        <translation>Question 13</translation>
    </message>
    <message>
        <source>Soal 14</source>
        <translation>Question 14</translation>
    </message>
    <message>
        <source>Soal 15</source>
        <translation>Question 15</translation>
    </message>
    <message>
        <source>Soal 16</source>
        <translation>Question 16</translation>
    </message>
    <message>
        <source>Soal 17</source>
        <translation>Question 17</translation>
    </message>
    <message>
        <source>Soal 18</source>
        <translation>Question 18</translation>
    </message>
    <message>
        <source>Soal 20</source>
        <translation>Question 20</translation>
    </message>
    <message>
        <source>Soal 19</source>
        <translation>Question 19</translation>
    </message>
    <message>
        <source>Waktu</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>muatan elementer e = 1,6 × 10 pangkat -19 C</source>
        <translation>elementary charge e = 1.6 × 10 to the power -19 C</translation>
    </message>
    <message>
        <source>massa elektron = 9,1 × 10 pangkat -31 kg</source>
        <translation>electron mass = 9.1 × 10 to the power -31 kg</translation>
    </message>
    <message>
        <source>massa proton = 1,67 × 10 pangkat -27 kg</source>
        <translation>proton mass = 1.67 × 10 to the power -27 kg</translation>
    </message>
    <message>
        <source>massa neutron = 1,67 × 10 pangkat -27 kg</source>
        <translation>neutron mass = 1.67 × 10 to the power -27 kg</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Isi</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source> &amp;Score</source>
        <translation> &amp;Score</translation>
    </message>
</context>
<context>
    <name>FrmIsi51a</name>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source> z</source>
        <translation> z</translation>
    </message>
    <message>
        <source>Ey</source>
        <translation>Ey</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Ex</translation>
    </message>
    <message>
        <source>Bz</source>
        <translation>Bz</translation>
    </message>
    <message>
        <source> vx</source>
        <translation> vx</translation>
    </message>
    <message>
        <source>vy</source>
        <translation>vy</translation>
    </message>
    <message>
        <source>vz</source>
        <translation>vz</translation>
    </message>
    <message>
        <source>muatan positif</source>
        <translation>positive charge</translation>
    </message>
    <message>
        <source>Lintasan muatan positif pada gambar, yang mula-mula diam atau bergerak sesuai panah kecepatannya,</source>
        <translation>The path of the positive charge in the figure, at rest at first or moving as its velocity arrows show,</translation>
    </message>
    <message>
        <source>( Bz = medan magnet )</source>
        <translation>( Bz = magnetic field )</translation>
    </message>
    <message>
        <source>adalah :</source>
        <translation>is:</translation>
    </message>
    <message>
        <source>lingkaran</source>
        <translation>a circle</translation>
    </message>
    <message>
        <source>heliks</source>
        <translation>a helix</translation>
    </message>
    <message>
        <source>parabola</source>
        <translation>a parabola</translation>
    </message>
    <message>
        <source>sikloid</source>
        <translation>a cycloid</translation>
    </message>
    <message>
        <source>garis lurus</source>
        <translation>a straight line</translation>
    </message>
    <message>
        <source>titik/diam</source>
        <translation>a point (at rest)</translation>
    </message>
</context>
<context>
    <name>FrmIsi51c</name>
    <message>
        <source>Sebuah partikel bermuatan q dan bermassa m bergerak dengan kecepatan v tegak lurus medan magnet homogen B, sehingga lintasannya berupa lingkaran seperti pada gambar. Jari-jari lintasan R adalah :</source>
        <translation>A particle of charge q and mass m moves with velocity v perpendicular to a uniform magnetic field B, so that its path is a circle, as in the figure. The radius R of the path is:</translation>
    </message>
    <message>
        <source>m v   </source>
        <translation>m v   </translation>
    </message>
    <message>
        <source>q B</source>
        <translation>q B</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>B v   </source>
        <translation>B v   </translation>
    </message>
    <message>
        <source>q m</source>
        <translation>q m</translation>
    </message>
    <message>
        <source>m v</source>
        <translation>m v</translation>
    </message>
</context>
<context>
    <name>FrmIsi51d</name>
    <message>
        <source>Sebuah partikel bermassa 10&lt;sup&gt;-20&lt;/sup&gt; g dan bermuatan 10&lt;sup&gt;-5&lt;/sup&gt; C bergerak dengan kecepatan 10&lt;sup&gt;6&lt;/sup&gt; m/s tegak lurus medan magnet homogen 10&lt;sup&gt;-4&lt;/sup&gt; Wb/m&lt;sup&gt;2&lt;/sup&gt;. Jari-jari lintasan partikel itu adalah :</source>
        <translation>A particle of mass 10&lt;sup&gt;-20&lt;/sup&gt; g and charge 10&lt;sup&gt;-5&lt;/sup&gt; C moves with a velocity of 10&lt;sup&gt;6&lt;/sup&gt; m/s perpendicular to a uniform magnetic field of 10&lt;sup&gt;-4&lt;/sup&gt; Wb/m&lt;sup&gt;2&lt;/sup&gt;. The radius of its path is:</translation>
    </message>
    <message>
        <source>10     m</source>
        <translation>10     m</translation>
    </message>
    <message>
        <source>-30</source>
        <translation>-30</translation>
    </message>
    <message>
        <source>-28</source>
        <translation>-28</translation>
    </message>
    <message>
        <source>-26</source>
        <translation>-26</translation>
    </message>
    <message>
        <source>10    m</source>
        <translation>10    m</translation>
    </message>
    <message>
        <source>-8</source>
        <translation>-8</translation>
    </message>
    <message>
        <source>-6</source>
        <translation>-6</translation>
    </message>
</context>
<context>
    <name>FrmIsi51e</name>
    <message>
        <source>Sebuah elektron dilepaskan dari keadaan diam pada pelat negatif dan dipercepat oleh medan listrik homogen 1,0 × 10&lt;sup&gt;3&lt;/sup&gt; N/C menuju pelat positif yang berjarak 2 cm. Elektron itu tiba di pelat positif setelah 1,5 × 10&lt;sup&gt;-8&lt;/sup&gt; s. Kecepatan elektron saat mengenai pelat positif adalah :</source>
        <translation>An electron is released from rest at the negative plate and accelerated by a uniform electric field of 1.0 × 10&lt;sup&gt;3&lt;/sup&gt; N/C towards the positive plate, 2 cm away. It reaches the positive plate after 1.5 × 10&lt;sup&gt;-8&lt;/sup&gt; s. The speed of the electron as it strikes the positive plate is:</translation>
    </message>
    <message>
        <source>2,66 × 10    m/s</source>
        <translation>2.66 × 10    m/s</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>2,66 × 10   m/s</source>
        <translation>2.66 × 10   m/s</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>2,33 × 10   m/s</source>
        <translation>2.33 × 10   m/s</translation>
    </message>
    <message>
        <source>1,33 × 10    m/s</source>
        <translation>1.33 × 10    m/s</translation>
    </message>
    <message>
        <source>1,33 × 10   m/s</source>
        <translation>1.33 × 10   m/s</translation>
    </message>
</context>
<context>
    <name>FrmIsi51f</name>
    <message>
        <source>Sebuah elektron ditembakkan dengan kecepatan 10&lt;sup&gt;7&lt;/sup&gt; m/s sejajar dan tepat di tengah-tengah antara dua pelat sejajar yang panjangnya 2 cm dan jaraknya 1 cm, seperti pada gambar. Elektron itu tepat lolos melewati ujung pelat positif. Kuat medan listrik E di antara kedua pelat adalah :</source>
        <translation>An electron is fired at 10&lt;sup&gt;7&lt;/sup&gt; m/s exactly midway between two parallel plates and parallel to them; the plates are 2 cm long and 1 cm apart, as in the figure. The electron just clears the end of the positive plate. The electric field strength E between the plates is:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>2 cm</source>
        <translation>2 cm</translation>
    </message>
    <message>
        <source>1 cm</source>
        <translation>1 cm</translation>
    </message>
    <message>
        <source>elektron</source>
        <translation>electron</translation>
    </message>
    <message>
        <source>1,4 × 10   N/C</source>
        <translation>1.4 × 10   N/C</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1,2 × 10   N/C</source>
        <translation>1.2 × 10   N/C</translation>
    </message>
    <message>
        <source>1,0 × 10   N/C</source>
        <translation>1.0 × 10   N/C</translation>
    </message>
</context>
<context>
    <name>FrmIsi51g</name>
    <message>
        <source>Sebuah elektron bergerak dengan kelajuan 10&lt;sup&gt;6&lt;/sup&gt; m/s di dalam medan magnet homogen sehingga lintasannya berupa lingkaran berjari-jari 0,1 m. Kecepatan sudut elektron itu adalah :</source>
        <translation>An electron moves with a speed of 10&lt;sup&gt;6&lt;/sup&gt; m/s in a uniform magnetic field, so that its path is a circle of radius 0.1 m. The angular velocity of the electron is:</translation>
    </message>
    <message>
        <source>10   /s</source>
        <translation>10   /s</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>3,14 × 10   /s</source>
        <translation>3.14 × 10   /s</translation>
    </message>
    <message>
        <source>6,28 × 10   /s</source>
        <translation>6.28 × 10   /s</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
</context>
<context>
    <name>FrmIsi51h</name>
    <message>
        <source>Sebuah proton bergerak dengan kelajuan 10&lt;sup&gt;7&lt;/sup&gt; m/s membentuk sudut 30° terhadap arah medan magnet homogen 1,5 T, sehingga lintasannya berupa heliks. Jarak yang ditempuh proton searah medan magnet selama satu putaran adalah :</source>
        <translation>A proton moves with a speed of 10&lt;sup&gt;7&lt;/sup&gt; m/s at an angle of 30° to the direction of a uniform magnetic field of 1.5 T, so that its path is a helix. The distance the proton travels along the magnetic field in one revolution is:</translation>
    </message>
    <message>
        <source>0,79 × 10    m</source>
        <translation>0.79 × 10    m</translation>
    </message>
    <message>
        <source>-2</source>
        <translation>-2</translation>
    </message>
    <message>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <source>3,79 × 10    m</source>
        <translation>3.79 × 10    m</translation>
    </message>
    <message>
        <source>6,56 × 10    m</source>
        <translation>6.56 × 10    m</translation>
    </message>
    <message>
        <source>6,28 × 10    m</source>
        <translation>6.28 × 10    m</translation>
    </message>
</context>
<context>
    <name>FrmIsi51j</name>
    <message>
        <source>Sebuah muatan positif bergerak sepanjang sumbu x memasuki daerah bermedan listrik E&lt;sub&gt;y&lt;/sub&gt; dan bermedan magnet B&lt;sub&gt;z&lt;/sub&gt; yang saling tegak lurus, seperti pada gambar. Agar muatan itu bergerak lurus tanpa dibelokkan, kecepatannya v&lt;sub&gt;x&lt;/sub&gt; harus sebesar :</source>
        <translation>A positive charge moving along the x axis enters a region with an electric field E&lt;sub&gt;y&lt;/sub&gt; and a magnetic field B&lt;sub&gt;z&lt;/sub&gt; at right angles, as in the figure. To pass straight through undeflected, its velocity v&lt;sub&gt;x&lt;/sub&gt; must be:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Ey</source>
        <translation>Ey</translation>
    </message>
    <message>
        <source>Bz</source>
        <translation>Bz</translation>
    </message>
    <message>
        <source>vx</source>
        <translation>vx</translation>
    </message>
    <message>
        <source>muatan positif</source>
        <translation>positive charge</translation>
    </message>
    <message>
        <source>2 Ey</source>
        <translation>2 Ey</translation>
    </message>
</context>
<context>
    <name>FrmIsi51k</name>
    <message>
        <source>Sebuah muatan positif mula-mula diam di titik asal, di dalam medan listrik E&lt;sub&gt;x&lt;/sub&gt; dan medan magnet B&lt;sub&gt;z&lt;/sub&gt; yang arahnya seperti pada gambar. Gambar manakah yang menunjukkan lintasan muatan itu?</source>
        <translation>A positive charge starts from rest at the origin, in an electric field E&lt;sub&gt;x&lt;/sub&gt; and a magnetic field B&lt;sub&gt;z&lt;/sub&gt; directed as in the figure. Which figure shows the path of the charge?</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Ex</translation>
    </message>
    <message>
        <source>Bz</source>
        <translation>Bz</translation>
    </message>
    <message>
        <source>muatan positif</source>
        <translation>positive charge</translation>
    </message>
    <message>
        <source>gambar lintasan 1</source>
        <translation>path figure 1</translation>
    </message>
    <message>
        <source>gambar lintasan 2</source>
        <translation>path figure 2</translation>
    </message>
    <message>
        <source>gambar lintasan 3</source>
        <translation>path figure 3</translation>
    </message>
    <message>
        <source>gambar lintasan 4</source>
        <translation>path figure 4</translation>
    </message>
    <message>
        <source>gambar lintasan 5</source>
        <translation>path figure 5</translation>
    </message>
    <message>
        <source>Gambar  1</source>
        <translation>Figure  1</translation>
    </message>
    <message>
        <source>Gambar  2</source>
        <translation>Figure  2</translation>
    </message>
    <message>
        <source>Gambar  3</source>
        <translation>Figure  3</translation>
    </message>
    <message>
        <source>Gambar 4</source>
        <translation>Figure 4</translation>
    </message>
    <message>
        <source>Gambar 5</source>
        <translation>Figure 5</translation>
    </message>
</context>
<context>
    <name>FrmIsi51l</name>
    <message>
        <source>Pernyataan di bawah ini benar  kecuali  :</source>
        <translation>The statements below are all true  except  :</translation>
    </message>
    <message>
        <source>Gaya magnet tidak melakukan usaha pada muatan yang bergerak.</source>
        <translation>The magnetic force does no work on a moving charge.</translation>
    </message>
    <message>
        <source>Gaya magnet sebanding dengan kuat medan magnet yang dilalui muatan.</source>
        <translation>The magnetic force is proportional to the magnetic field strength.</translation>
    </message>
    <message>
        <source>Gaya magnet hanya bekerja pada muatan yang bergerak.</source>
        <translation>The magnetic force acts only on a moving charge.</translation>
    </message>
    <message>
        <source>Medan magnet membuat muatan positif bergerak makin cepat.</source>
        <translation>A magnetic field makes a positive charge move faster and faster.</translation>
    </message>
    <message>
        <source>Gaya listrik dapat mempercepat muatan yang mula-mula diam.</source>
        <translation>An electric force can accelerate a charge that is at rest at first.</translation>
    </message>
</context>
<context>
    <name>FrmIsi51p</name>
    <message>
        <source>Sebuah partikel bermuatan q dan bermassa m memasuki medan listrik homogen E dengan kecepatan v tegak lurus arah medan, sehingga lintasannya berupa parabola seperti pada gambar. Simpangan partikel searah medan setelah bergerak selama t adalah :</source>
        <translation>A particle of charge q and mass m enters a uniform electric field E with a velocity v perpendicular to the field, so that its path is a parabola, as in the figure. Its displacement along the field after a time t is:</translation>
    </message>
    <message>
        <source>m v   </source>
        <translation>m v   </translation>
    </message>
    <message>
        <source>q E</source>
        <translation>q E</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>E v   </source>
        <translation>E v   </translation>
    </message>
    <message>
        <source>2 q m</source>
        <translation>2 q m</translation>
    </message>
    <message>
        <source>m t</source>
        <translation>m t</translation>
    </message>
    <message>
        <source>q E t   </source>
        <translation>q E t   </translation>
    </message>
    <message>
        <source>2 m</source>
        <translation>2 m</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>FrmIsi51q</name>
    <message>
        <source>Sebuah partikel bermuatan q dan bermassa m memasuki medan magnet homogen B yang searah sumbu z dengan komponen kecepatan v&lt;sub&gt;x&lt;/sub&gt; dan v&lt;sub&gt;z&lt;/sub&gt;, sehingga lintasannya berupa heliks seperti pada gambar. Jarak yang ditempuh partikel searah medan selama satu putaran adalah :</source>
        <translation>A particle of charge q and mass m enters a uniform magnetic field B along the z axis with velocity components v&lt;sub&gt;x&lt;/sub&gt; and v&lt;sub&gt;z&lt;/sub&gt; and follows a helix, as in the figure. In one revolution it travels along the field a distance of:</translation>
    </message>
    <message>
        <source>2    m vx</source>
        <translation>2    m vx</translation>
    </message>
    <message>
        <source>q B</source>
        <translation>q B</translation>
    </message>
    <message>
        <source>π</source>
        <translation>π</translation>
    </message>
    <message>
        <source>2    m vz</source>
        <translation>2    m vz</translation>
    </message>
    <message>
        <source>2    m</source>
        <translation>2    m</translation>
    </message>
    <message>
        <source>q B vz</source>
        <translation>q B vz</translation>
    </message>
    <message>
        <source>    m</source>
        <translation>    m</translation>
    </message>
    <message>
        <source>q B vx</source>
        <translation>q B vx</translation>
    </message>
</context>
<context>
    <name>FrmIsi6</name>
    <message>
        <source>Gerak muatan dalam medan seragam</source>
        <translation>Motion of a charge in uniform fields</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Hasil Evaluasi</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <source>Jawaban yang benar</source>
        <translation>Correct answers</translation>
    </message>
    <message>
        <source>Jawaban yang benar :</source>
        <translation>Correct answers:</translation>
    </message>
    <message>
        <source>Jawaban yang benar (persen)</source>
        <translation>Correct answers (percent)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Total waktu untuk mengerjakan soal :</source>
        <translation>Total time for the test:</translation>
    </message>
    <message>
        <source>Total waktu untuk mengerjakan soal</source>
        <translation>Total time for the test</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Hasil pekerjaan Anda</source>
        <translation>Your answers</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>salah</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3.</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4.</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5.</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>6.</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>7.</source>
        <translation>7.</translation>
    </message>
    <message>
        <source>8.</source>
        <translation>8.</translation>
    </message>
    <message>
        <source>9.</source>
        <translation>9.</translation>
    </message>
    <message>
        <source>10.</source>
        <translation>10.</translation>
    </message>
    <message>
        <source>11.</source>
        <translation>11.</translation>
    </message>
    <message>
        <source>12.</source>
        <translation>12.</translation>
    </message>
    <message>
        <source>13.</source>
        <translation>13.</translation>
    </message>
    <message>
        <source>14.</source>
        <translation>14.</translation>
    </message>
    <message>
        <source>15.</source>
        <translation>15.</translation>
    </message>
    <message>
        <source>16.</source>
        <translation>16.</translation>
    </message>
    <message>
        <source>17.</source>
        <translation>17.</translation>
    </message>
    <message>
        <source>18.</source>
        <translation>18.</translation>
    </message>
    <message>
        <source>19.</source>
        <translation>19.</translation>
    </message>
    <message>
        <source>20.</source>
        <translation>20.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Ulang</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>Nama</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>FrmJudul</name>
    <message>
        <source>Program Visualisasi 3-D</source>
        <translation>3-D Visualization Program</translation>
    </message>
    <message>
        <source>Isikan identitas anda :</source>
        <translation>Enter your name or ID:</translation>
    </message>
    <message>
        <source>Isikan identitas anda</source>
        <translation>Enter your name or ID</translation>
    </message>
    <message>
        <source>Silakan pilih tombol  command&apos; atau kata-kata   highlight   yang dikehendaki, dengan cara meng &apos;click&apos; atau menekan tombol &apos;mouse&apos; sebelah kiri.</source>
        <translation>Choose the  command&apos; button or the   highlight   word you want: &apos;click&apos; it, that is, press the left &apos;mouse&apos; button.</translation>
    </message>
    <message>
        <source>CARA MENJALANKAN PROGRAM</source>
        <translation>HOW TO USE THE PROGRAM</translation>
    </message>
    <message>
        <source>command</source>
        <translation>command</translation>
    </message>
    <message>
        <source>highlight</source>
        <translation>highlight</translation>
    </message>
    <message>
        <source>click</source>
        <translation>click</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>mouse</translation>
    </message>
    <message>
        <source>Tim Pengembang Voltara</source>
        <translation>Voltara Development Team</translation>
    </message>
    <message>
        <source>Tim Pengembang Voltara, Laboratorium Fisika Komputasi, Versi %1</source>
        <translation>Voltara Development Team, Computational Physics Laboratory, Version %1</translation>
    </message>
    <message>
        <source>Bahasa / Language</source>
        <extracomment>The language choice on the title window: both names, the reader&apos;s language first</extracomment>
        <translation>Language / Bahasa</translation>
    </message>
    <message>
        <source> &gt;</source>
        <translation> &gt;</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Bahasa / Language :</source>
        <extracomment>Beside the language choice on the title window: both names, the reader&apos;s language first</extracomment>
        <translation>Language / Bahasa:</translation>
    </message>
</context>
<context>
    <name>FrmPend</name>
    <message>
        <source>Pendahuluan</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Pendahuluan </source>
        <translation>Introduction </translation>
    </message>
    <message>
        <source>Program ini membahas dinamika klasik sebuah partikel bermuatan yang terisolasi di dalam medan listrik dan medan magnet. Gerak partikel itu divisualisasikan, demikian pula hubungannya dengan gaya Lorentz</source>
        <translation>This program deals with the classical dynamics of an isolated charged particle in electric and magnetic fields. The motion of the particle is visualized, together with its relation to the Lorentz force</translation>
    </message>
    <message>
        <source>sebagai penyebabnya.</source>
        <translation>that causes it.</translation>
    </message>
    <message>
        <source>Gagasan pokok yang dibahas adalah perkalian vektor; gerak heliks dan gerak sikloid sebagai superposisi gerak melingkar dan gerak translasi dalam ruang; serta kenyataan bahwa pada partikel yang bergerak di dalam medan magnet tidak dilakukan kerja.</source>
        <translation>The main ideas discussed are the vector product; helical and cycloidal motion as superpositions of circular motion and translation in space; and the fact that no work is done on a particle moving in a magnetic field.</translation>
    </message>
    <message>
        <source>Di dalam program ini Anda akan menemukan teori dasar dalam bentuk teks, gambar, serta animasi gerak partikel dalam ruang.</source>
        <translation>In this program you will find the basic theory as text, pictures and animations of the particle&apos;s motion in space.</translation>
    </message>
    <message>
        <source> 1</source>
        <translation> 1</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Isi</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source> &lt;</source>
        <translation> &lt;</translation>
    </message>
    <message>
        <source> &gt;</source>
        <translation> &gt;</translation>
    </message>
</context>
<context>
    <name>FrmProg</name>
    <message>
        <source>Voltara dalam Kelvenar</source>
        <translation>Voltara in Kelvenar</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Input Parameter</source>
        <translation>Input Parameters</translation>
    </message>
    <message>
        <source>Bz</source>
        <translation>Bz</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Ex</translation>
    </message>
    <message>
        <source>Ey</source>
        <translation>Ey</translation>
    </message>
    <message>
        <source>Ez</source>
        <translation>Ez</translation>
    </message>
    <message>
        <source>X0</source>
        <translation>X0</translation>
    </message>
    <message>
        <source>Y0</source>
        <translation>Y0</translation>
    </message>
    <message>
        <source>Z0</source>
        <translation>Z0</translation>
    </message>
    <message>
        <source>vx0</source>
        <translation>vx0</translation>
    </message>
    <message>
        <source>vy0</source>
        <translation>vy0</translation>
    </message>
    <message>
        <source>vz0</source>
        <translation>vz0</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>Re&amp;set</translation>
    </message>
    <message>
        <source>C&amp;Lose</source>
        <translation>C&amp;Lose</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Min             Max </source>
        <translation>Min             Max </translation>
    </message>
    <message>
        <source>Path Display</source>
        <translation>Path Display</translation>
    </message>
    <message>
        <source>&amp;Panel</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>&amp;Start Demo</source>
        <translation>&amp;Start Demo</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>Frmisi1311</name>
    <message>
        <source>Siklotron</source>
        <translation>Cyclotron</translation>
    </message>
    <message>
        <source>Siklotron adalah alat untuk mempercepat partikel bermuatan sampai berenergi sangat tinggi, setara dengan energi dari beda potensial puluhan hingga ratusan juta volt.</source>
        <translation>A cyclotron is a machine that accelerates charged particles to very high energies, equal to the energy gained across a potential difference of tens to hundreds of millions of volts.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 tidak dapat dipakai pada layar ini; dipakai %2.</source>
        <translation>QT_SCALE_FACTOR=%1 cannot be used on this screen; %2 is used instead.</translation>
    </message>
    <message>
        <source>%1: %2 (lihat %1 --help)</source>
        <extracomment>%1 the program&apos;s name, %2 what is wrong</extracomment>
        <translation>%1: %2 (see %1 --help)</translation>
    </message>
    <message>
        <source>Belajar mandiri gerak partikel bermuatan dalam medan listrik dan medan magnet
seragam.

Catatan siswa IDENT.DAT dan cetakan cetak-*.pdf (bila tidak ada printer) ditulis
di folder tempat program dijalankan, kecuali bila --documents atau --folder
memilih folder lain.</source>
        <translation>Self-study of a charged particle moving in uniform electric and magnetic
fields.

The record IDENT.DAT and the printouts cetak-*.pdf (when there is no printer)
are written in the folder the program is started in, unless --documents or
--folder chooses another.</translation>
    </message>
    <message>
        <source>Tampilkan bantuan ini, lalu keluar.</source>
        <translation>Show this help, then exit.</translation>
    </message>
    <message>
        <source>Tampilkan versi program, lalu keluar.</source>
        <translation>Show the program&apos;s version, then exit.</translation>
    </message>
    <message>
        <source>Tulis catatan dan cetakan di subfolder Voltara pada folder dokumen pengguna (pada folder rumah bila tidak ada folder dokumen); subfolder itu dibuat bila belum ada. Entri menu desktop memakai pilihan ini.</source>
        <translation>Write the record and printouts in the Voltara folder inside the user&apos;s documents folder (in the home folder when there is no documents folder); that folder is made when missing. The desktop menu entry uses this option.</translation>
    </message>
    <message>
        <source>Tulis catatan dan cetakan di FOLDER yang sudah ada, misalnya folder bersama di jaringan lab. Setiap komputer dan akun menulis berkasnya sendiri di sana, IDENT-&lt;akun&gt;@&lt;komputer&gt;.DAT, sehingga guru dapat merekap seluruh folder.</source>
        <translation>Write the record and printouts in FOLDER, which must exist, e.g. a shared folder on the lab network. Each computer and account writes its own file there, IDENT-&lt;account&gt;@&lt;computer&gt;.DAT, so the teacher can sum up the whole folder.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Bahasa tampilan: id (Indonesia) atau en (Inggris).</source>
        <translation>Display language: id (Indonesian) or en (English).</translation>
    </message>
    <message>
        <source>pilihan tidak dikenal: %1</source>
        <extracomment>%1 an option as typed, e.g. --bogus</extracomment>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>argumen tidak dikenal: %1</source>
        <extracomment>%1 a word on the command line that is no option</extracomment>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>--documents dan --folder tidak dapat dipakai bersama</source>
        <translation>--documents and --folder cannot be used together</translation>
    </message>
    <message>
        <source>--folder memerlukan nama folder</source>
        <translation>--folder needs a folder name</translation>
    </message>
    <message>
        <source>bahasa tidak dikenal: %1; pilih id atau en</source>
        <extracomment>%1 the language asked for</extracomment>
        <translation>unknown language: %1; choose id or en</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>voltara: keluaran tidak dapat ditulis: %1
</source>
        <extracomment>%1 the system&apos;s reason, e.g. No space left on device</extracomment>
        <translation>voltara: the output cannot be written: %1
</translation>
    </message>
</context>
<context>
    <name>app::DisplayGuard</name>
    <message>
        <source>layar %1</source>
        <extracomment>%1 the Qt platform asked for, e.g. wayland</extracomment>
        <translation>the %1 screen</translation>
    </message>
    <message>
        <source>layar X %1</source>
        <extracomment>%1 the X display, e.g. :0</extracomment>
        <translation>the X display %1</translation>
    </message>
    <message>
        <source>layar (DISPLAY tidak diatur)</source>
        <translation>a display (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>%1: tidak dapat membuka %2; program ini perlu desktop grafis.</source>
        <extracomment>%1 the program&apos;s name, %2 the screen tried</extracomment>
        <translation>%1: cannot open %2; this program needs a graphical desktop.</translation>
    </message>
</context>
<context>
    <name>evaluation::FrmIsi5</name>
    <message>
        <source>Muatan elementer</source>
        <translation>Elementary charge</translation>
    </message>
    <message>
        <source>Massa elektron</source>
        <translation>Electron mass</translation>
    </message>
    <message>
        <source>Massa proton</source>
        <translation>Proton mass</translation>
    </message>
    <message>
        <source>Massa neutron</source>
        <translation>Neutron mass</translation>
    </message>
</context>
<context>
    <name>evaluation::FrmIsi51a</name>
    <message>
        <source>( vy , vz = kec. partikel , Bz = medan magnet )</source>
        <translation>( vy , vz = velocity , Bz = magnetic field )</translation>
    </message>
    <message>
        <source>garis lurus</source>
        <translation>a straight line</translation>
    </message>
    <message>
        <source>heliks</source>
        <translation>a helix</translation>
    </message>
    <message>
        <source>( Ey = medan listrik, Bz = medan magnet )</source>
        <translation>( Ey = electric field, Bz = magnetic field )</translation>
    </message>
    <message>
        <source>titik/diam</source>
        <translation>a point (at rest)</translation>
    </message>
    <message>
        <source>( vy = kec. partikel, Ex = medan listrik )</source>
        <translation>( vy = velocity, Ex = electric field )</translation>
    </message>
    <message>
        <source>( Bz = medan magnet )</source>
        <translation>( Bz = magnetic field )</translation>
    </message>
</context>
<context>
    <name>evaluation::FrmIsi51k</name>
    <message>
        <source>Pilihan gambar %1</source>
        <translation>Figure option %1</translation>
    </message>
</context>
<context>
    <name>evaluation::FrmIsi6</name>
    <message>
        <source>betul</source>
        <translation>right</translation>
    </message>
    <message>
        <source>salah</source>
        <translation>wrong</translation>
    </message>
</context>
<context>
    <name>evaluation::QuestionPage</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Muatan</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 over %2</translation>
    </message>
    <message>
        <source>Soal %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Gambar soal</source>
        <translation>Question figure</translation>
    </message>
</context>
<context>
    <name>evaluation::QuestionPages</name>
    <message>
        <source>Sumbu x, y, z dengan anak panah medan dan kecepatan awal muatan</source>
        <translation>The x, y and z axes with arrows for the fields and for the initial velocity of the charge</translation>
    </message>
    <message>
        <source>Muatan positif di titik asal, medan listrik Ex dan medan magnet Bz</source>
        <translation>A positive charge at the origin, the electric field Ex and the magnetic field Bz</translation>
    </message>
    <message>
        <source>Lintasan lingkaran muatan q berjari-jari R di dalam medan magnet B</source>
        <translation>The circular path of radius R of a charge q in a magnetic field B</translation>
    </message>
    <message>
        <source>Elektron melintas di tengah-tengah antara dua pelat sejajar</source>
        <translation>An electron passing midway between two parallel plates</translation>
    </message>
    <message>
        <source>Muatan positif bergerak sepanjang sumbu x di dalam medan Ey dan Bz</source>
        <translation>A positive charge moving along the x axis in the fields Ey and Bz</translation>
    </message>
    <message>
        <source>Lintasan parabola partikel di dalam medan listrik E</source>
        <translation>The parabolic path of a particle in an electric field E</translation>
    </message>
    <message>
        <source>Lintasan heliks partikel di dalam medan magnet B searah sumbu z</source>
        <translation>The helical path of a particle in a magnetic field B along the z axis</translation>
    </message>
</context>
<context>
    <name>evaluation::model</name>
    <message>
        <source>Anda gagal (E), dan masih perlu mengulang materi</source>
        <translation>You have not passed (E) and need to study the material again</translation>
    </message>
    <message>
        <source>Anda kurang menguasai materi (D)</source>
        <translation>Your command of the material is weak (D)</translation>
    </message>
    <message>
        <source>Anda cukup menguasai materi (C)</source>
        <translation>Your command of the material is fair (C)</translation>
    </message>
    <message>
        <source>Penguasaan materi Anda Bagus (B)</source>
        <translation>Your command of the material is good (B)</translation>
    </message>
    <message>
        <source>Penguasaan materi Anda sangat memuaskan (A)</source>
        <translation>Your command of the material is excellent (A)</translation>
    </message>
    <message>
        <source>Anda mengubah jawaban Soal %1</source>
        <translation>You are changing your answer to Question%1</translation>
    </message>
    <message>
        <source>Anda telah mengubah jawaban Soal %1</source>
        <extracomment>%1 is the question&apos;s number with a blank before it, as every number shown.</extracomment>
        <translation>You have changed your answer to Question%1</translation>
    </message>
</context>
<context>
    <name>lessons::ChargeSymbol</name>
    <message>
        <source>Muatan</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Muatan positif</source>
        <translation>Positive charge</translation>
    </message>
</context>
<context>
    <name>lessons::Diagram</name>
    <message>
        <source>Diagram sumbu x, y, z dengan anak panah vektor</source>
        <translation>Diagram of the x, y and z axes with vector arrows</translation>
    </message>
</context>
<context>
    <name>lessons::Formula</name>
    <message>
        <source>Gambar rumus</source>
        <translation>Formula</translation>
    </message>
</context>
<context>
    <name>shell::FrmJudul</name>
    <message>
        <source>command&apos;</source>
        <extracomment>Where the styled word &quot;command&quot; covers its twin in the instruction text (Text7): copy that piece of the translated text exactly.</extracomment>
        <translation>command&apos;</translation>
    </message>
    <message>
        <source>highlight</source>
        <extracomment>Where the styled word &quot;highlight&quot; covers its twin in the instruction text (Text7): copy that piece of the translated text exactly.</extracomment>
        <translation>highlight</translation>
    </message>
    <message>
        <source>&apos;click&apos;</source>
        <extracomment>Where the styled word &quot;click&quot; covers its twin in the instruction text (Text7): copy that piece of the translated text exactly.</extracomment>
        <translation>&apos;click&apos;</translation>
    </message>
    <message>
        <source>&apos;mouse&apos;</source>
        <extracomment>Where the styled word &quot;mouse&quot; covers its twin in the instruction text (Text7): copy that piece of the translated text exactly.</extracomment>
        <translation>&apos;mouse&apos;</translation>
    </message>
    <message>
        <source>Voltara
dalam
Kelvenar</source>
        <extracomment>The title&apos;s three lines, one per line: the names stay as they are.</extracomment>
        <translation>Voltara
in
Kelvenar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tuliskan nama/identitas Anda pada kolom yang tersedia.</source>
        <translation>Please type your name or ID in the box provided.</translation>
    </message>
    <message>
        <source>Identitas tidak boleh diawali dengan &quot;%1&quot;: kata itu dipakai oleh baris hasil di berkas catatan. Tuliskan nama/identitas Anda sendiri.</source>
        <translation>An identity may not begin with &quot;%1&quot;: that word is used by the result lines of the record file. Please type your own name or ID.</translation>
    </message>
</context>
<context>
    <name>shell::Language</name>
    <message>
        <source>Bahasa Indonesia</source>
        <extracomment>The name of this translation&apos;s language, written in that language, as the title window&apos;s language choice shows it (&quot;English&quot;, &quot;Français&quot;).</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tidak ada printer yang terpasang. Halaman ini disimpan sebagai berkas %1 di folder %2.</source>
        <translation>No printer is installed. This page has been saved as the file %1 in the folder %2.</translation>
    </message>
    <message>
        <source>Halaman ini tidak dapat dicetak. Printer &quot;%1&quot; melaporkan kesalahan.</source>
        <translation>This page could not be printed. The printer &quot;%1&quot; reported an error.</translation>
    </message>
    <message>
        <source>Halaman ini tidak dapat dicetak. Tidak ada printer yang terpasang, dan berkas %1 di folder %2 tidak dapat ditulis: %3</source>
        <translation>This page cannot be printed. No printer is installed, and the file %1 in the folder %2 cannot be written: %3</translation>
    </message>
</context>
<context>
    <name>shell::RecordBook</name>
    <message>
        <source>Folder catatan: %1</source>
        <extracomment>%1 the record&apos;s folder</extracomment>
        <translation>Record folder: %1</translation>
    </message>
</context>
<context>
    <name>shell::RecordFile</name>
    <message>
        <source>ruang penyimpanan sudah penuh.</source>
        <translation>the storage is full.</translation>
    </message>
    <message>
        <source>tidak ada izin untuk menulis berkas ini.</source>
        <translation>there is no permission to write this file.</translation>
    </message>
    <message>
        <source>tempat penyimpanan hanya dapat dibaca.</source>
        <translation>the storage is read-only.</translation>
    </message>
    <message>
        <source>%1 adalah tautan simbolik; catatan tidak ditulis lewat tautan.</source>
        <translation>%1 is a symbolic link; the record is not written through a link.</translation>
    </message>
    <message>
        <source>%1 bukan berkas biasa.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>Berkas catatan %1 tidak dapat dibuka atau ditulis: %2</source>
        <translation>The record file %1 could not be opened or written: %2</translation>
    </message>
    <message>
        <source>berkas ini sedang dipakai oleh program lain (jendela lain, atau komputer lain yang mencatat di folder yang sama). Tunggu sampai pelajar di sana selesai atau keluar, lalu coba lagi.</source>
        <translation>the file is in use by another program (another window, or another computer recording in the same folder). Wait until the learner there has finished or left, then try again.</translation>
    </message>
</context>
<context>
    <name>sim::FrmProg</name>
    <message>
        <source>Partikel bermuatan positif; seret untuk memindahkannya</source>
        <translation>Positively charged particle; drag it to move it</translation>
    </message>
    <message>
        <source>Partikel bermuatan negatif; seret untuk memindahkannya</source>
        <translation>Negatively charged particle; drag it to move it</translation>
    </message>
    <message>
        <source>Bayangan partikel pada bidang xy</source>
        <translation>Shadow of the particle on the xy plane</translation>
    </message>
    <message>
        <source>Gambar partikel positif yang bergerak</source>
        <translation>Picture of the moving positive particle</translation>
    </message>
    <message>
        <source>Gambar partikel negatif yang bergerak</source>
        <translation>Picture of the moving negative particle</translation>
    </message>
    <message>
        <source>Bentuk partikel positif</source>
        <translation>Shape of the positive particle</translation>
    </message>
    <message>
        <source>Bentuk partikel negatif</source>
        <translation>Shape of the negative particle</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Shading</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Silakan men-&apos;Close&apos; Panel, untuk memindahkan posisi partikel pada bidang XY, dapat juga dengan cara men-&apos;drag&apos;-nya.</source>
        <translation>Please &apos;Close&apos; the panel to move the particle in the XY plane; you can also &apos;drag&apos; it there.</translation>
    </message>
    <message>
        <source>Start Demo</source>
        <translation>Start Demo</translation>
    </message>
    <message>
        <source>Stop Demo</source>
        <translation>Stop Demo</translation>
    </message>
    <message>
        <source>Medan magnet</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Medan listrik</source>
        <translation>Electric field</translation>
    </message>
    <message>
        <source>Posisi awal</source>
        <translation>Initial position</translation>
    </message>
    <message>
        <source>Kecepatan awal</source>
        <translation>Initial velocity</translation>
    </message>
    <message>
        <source>Partikel positif</source>
        <translation>Positive particle</translation>
    </message>
    <message>
        <source>Partikel negatif</source>
        <translation>Negative particle</translation>
    </message>
    <message>
        <source>Bayangan partikel positif</source>
        <translation>Shadow of the positive particle</translation>
    </message>
    <message>
        <source>Bayangan partikel negatif</source>
        <translation>Shadow of the negative particle</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Besaran</source>
        <translation>Quantities</translation>
    </message>
    <message>
        <source>Besaran: jari-jari, periode, ulir dan drift lintasan (Alt+B)</source>
        <translation>Quantities: radius, period, pitch and drift of the path (Alt+B)</translation>
    </message>
    <message>
        <source>Lintasan disimpan sebagai berkas %1 (data) dan %2 (gambar) di folder %3.</source>
        <extracomment>%1 the data file, %2 the picture, %3 the folder</extracomment>
        <translation>The path was saved as the files %1 (data) and %2 (picture) in the folder %3.</translation>
    </message>
    <message>
        <source>Lintasan tidak dapat disimpan: berkas %1 di folder %2 tidak dapat ditulis: %3</source>
        <extracomment>%1 the file, %2 the folder, %3 the system&apos;s reason</extracomment>
        <translation>The path could not be saved: the file %1 in the folder %2 cannot be written: %3</translation>
    </message>
</context>
<context>
    <name>sim::QuantitiesView</name>
    <message>
        <source>Besaran</source>
        <translation>Quantities</translation>
    </message>
    <message>
        <source>Besaran menurut rumus (satuan program)</source>
        <translation>Quantities from the formulas (program units)</translation>
    </message>
    <message>
        <source>Saat ini</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Terukur pada lintasan (satu putaran)</source>
        <translation>Measured on the path (one turn)</translation>
    </message>
    <message>
        <source>Si&amp;mpan</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>Menyimpan lintasan sebagai data CSV dan gambar PNG di folder catatan</source>
        <translation>Saves the path as CSV data and a PNG picture in the record&apos;s folder</translation>
    </message>
    <message>
        <source>muatan q = %1, massa m = %2</source>
        <translation>charge q = %1, mass m = %2</translation>
    </message>
    <message>
        <source>v = %1, v⊥ = %2, v∥ = %3</source>
        <translation>v = %1, v⊥ = %2, v∥ = %3</translation>
    </message>
    <message>
        <source>r = m·|v⊥ − vd| / (|q|·B) = %1</source>
        <translation>r = m·|v⊥ − vd| / (|q|·B) = %1</translation>
    </message>
    <message>
        <source>r = m·v⊥ / (|q|·B) = %1</source>
        <translation>r = m·v⊥ / (|q|·B) = %1</translation>
    </message>
    <message>
        <source>T = 2π·m / (|q|·B) = %1 (%2 langkah)</source>
        <translation>T = 2π·m / (|q|·B) = %1 (%2 passes)</translation>
    </message>
    <message>
        <source>searah jarum jam</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>berlawanan arah jarum jam</source>
        <translation>anticlockwise</translation>
    </message>
    <message>
        <source>arah putaran (dilihat dari +z): %1</source>
        <translation>sense of turning (seen from +z): %1</translation>
    </message>
    <message>
        <source>ulir p = v∥·T + ½·(q·Ez/m)·T² = %1</source>
        <translation>pitch p = v∥·T + ½·(q·Ez/m)·T² = %1</translation>
    </message>
    <message>
        <source>ulir p = v∥·T = %1</source>
        <translation>pitch p = v∥·T = %1</translation>
    </message>
    <message>
        <source>drift vd = E×B / B² = %1, arah %2° dari +x</source>
        <translation>drift vd = E×B / B² = %1, at %2° from +x</translation>
    </message>
    <message>
        <source>drift vd = E×B / B² = %1</source>
        <translation>drift vd = E×B / B² = %1</translation>
    </message>
    <message>
        <source>percepatan a = q·E / m = %1 (%2, %3, %4)</source>
        <translation>acceleration a = q·E / m = %1 (%2, %3, %4)</translation>
    </message>
    <message>
        <source>percepatan a = q·E / m = %1</source>
        <translation>acceleration a = q·E / m = %1</translation>
    </message>
    <message>
        <source>energi kinetik awal Ek = ½·m·v² = %1</source>
        <translation>initial kinetic energy Ek = ½·m·v² = %1</translation>
    </message>
    <message>
        <source>t = %1, v = %2, Ek = %3</source>
        <translation>t = %1, v = %2, Ek = %3</translation>
    </message>
    <message>
        <source>(x, y, z) = (%1, %2, %3)</source>
        <translation>(x, y, z) = (%1, %2, %3)</translation>
    </message>
    <message>
        <source>%1 (rumus %2, selisih %3)</source>
        <extracomment>%1 measured on the path, %2 the formula&apos;s value, %3 the difference in per cent</extracomment>
        <translation>%1 (formula %2, difference %3)</translation>
    </message>
    <message>
        <source>r = %1</source>
        <translation>r = %1</translation>
    </message>
    <message>
        <source>T = %1</source>
        <translation>T = %1</translation>
    </message>
    <message>
        <source>r = %1 (belum ada putaran penuh)</source>
        <translation>r = %1 (no full turn yet)</translation>
    </message>
    <message>
        <source>T = %1 (belum ada putaran penuh)</source>
        <translation>T = %1 (no full turn yet)</translation>
    </message>
</context>
<context>
    <name>ui::QtPlatform</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
