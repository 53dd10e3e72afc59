; Conversions between formats, from and to bit-vectors, and from bits.
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
(set-logic QF_BVFP)
(declare-const x (_ FloatingPoint 5 11))
(declare-const b (_ BitVec 16))
(declare-const i (_ BitVec 8))
(push 1)
; Widening is exact: back to half precision gives the value again.
(assert (not (fp.isNaN x)))
(assert (not (= ((_ to_fp 5 11) RNE ((_ to_fp 8 24) RNE x)) x)))
(check-sat)
(pop 1)
(push 1)
; Narrowing can overflow.
(declare-const y (_ FloatingPoint 8 24))
(assert (fp.isNormal y))
(assert (fp.isInfinite ((_ to_fp 5 11) RNE y)))
(check-sat)
(pop 1)
(push 1)
; Every 8-bit integer is exact in half precision.
(assert (not (fp.eq ((_ to_fp 5 11) RTZ i) ((_ to_fp 5 11) RNE ((_ to_fp 8 24) RTP i)))))
(check-sat)
(pop 1)
; The bits of a value read back as the value.
(assert (= ((_ to_fp 5 11) b) x))
(assert (fp.isSubnormal x))
(assert (fp.isNegative x))
(check-sat)
